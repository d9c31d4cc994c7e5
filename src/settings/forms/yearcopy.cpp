#include "settings/forms/yearcopy.h"

#include "core/notice.h"
#include "core/paths.h"
#include "core/session.h"
#include "db/database.h"
#include "db/scopedlock.h"
#include "settings/forms/masterlist.h"
#include "ui/fyngob.h"
#include "ui/zkclass.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::settings {

YearCopyChooser::YearCopyChooser(const QString& title, QWidget* parent) : Form(parent) {
    // Centred, on top, no close box: the cancel button is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(title);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new lbtitle(title, this));
    lay->addWidget(new lbitem(QStringLiteral("คลิกเลือกปีงบประมาณที่ต้องการ"), this));
    lay->addLayout(yearGrid(*this, years_, true));
    cancel_ = new QPushButton(QStringLiteral("ยกเลิก Esc"), this);
    lay->addWidget(cancel_, 0, Qt::AlignRight);
    onClick(cancel_, [this] {
        session().dta(4) = 0;
        reject();
    });
    bindCaptionKeys();
}

void copyAfterChoice(const YearCopy& copy) {
    Session& s = session();
    const int yy = int(s.dta.number(4).toInt64());
    if (yy == 0) return;
    if (twoDigitYear(yy) == s.y_sele) {
        s.refuse(QStringLiteral("สำเนา") + copy.what + QStringLiteral(" ไม่ได้ เพราะเป็นปีงบประมาณเดียวกัน"),
                 QStringLiteral("สำเนาไม่ได้"));
        return;
    }
    if (!s.confirm(QStringLiteral("สำเนา") + copy.what + QStringLiteral(" จากปีงบประมาณ 25") +
                       twoDigitYear(yy) + QStringLiteral(" มาสู่ปีงบประมาณ 25") + s.y_sele,
                   QStringLiteral("สำเนา") + copy.what))
        return;
    copyFromYear(copy, yy);
}

void copyFromYear(const YearCopy& copy, int fromYear) {
    Session& s = session();
    db::Database& db = *s.database();
    db::Cursor& target = s.work()[copy.table.name()];
    target.revert();
    BorrowedYear borrowed(fromYear);
    {
        db::Cursor from(db.table(copy.table, fromYear));
        // Both whole tables; the engine orders the same table of two years by year.
        const db::LockSet locks(db, {{&from.table(), 0}, {&target.table(), 0}}, db::Wait::Forever);
        {
            std::vector<qint64> rows;
            for (bool ok = target.top(); ok; ok = target.next())
                rows.push_back(target.recno());
            auto tx = db.transaction();
            size_t i = 0;
            for (bool ok = from.top(); ok; ok = from.next(), ++i) {
                db::Assignments row;
                for (const auto& f : from.def().fields())
                    row.emplace_back(f.name, from.value(f.name));
                if (i < rows.size())
                    target.table().write(rows[i], row);
                else
                    target.table().append(row);
            }
            tx.commit();
        }
    }
    target.top();
    passingNotice(QStringLiteral("การสำเนา") + copy.what + QStringLiteral(" ถูกต้อง"));
}

} // namespace mrv::settings
