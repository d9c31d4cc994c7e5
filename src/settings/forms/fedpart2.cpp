/*
 * Lets the user pick a department while seeing its officers of the chosen year. The choice is not
 * returned but left in the session's cursors: kgroup on the department and group on its row of the
 * year. The dialog's list moves kgroup, and showOfficers() brings group after it and fills the
 * read-only boxes. A scripted answer reaches the same end state without opening the window.
 */
#include "settings/forms/fedpart2.h"

#include "core/errorhandler.h"
#include "core/session.h"
#include "settings/forms/fedpart.h"
#include "settings/forms/masterlist.h"
#include "settings/forms/picker.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace mrv::settings {

using namespace departments;

void fedpart2() {
    // Taken before the dialog is built, so a scripted run opens no window.
    if (const std::optional<PickerAnswer> a = takeScriptedAnswer()) {
        // A scripted answer takes the chooser's own steps without its window.
        completeGroupRows();
        db::Cursor& k = session().work()[QStringLiteral("kgroup")];
        // An empty column leaves kgroup on the first department, where completeGroupRows() put it.
        // Otherwise the answer's record number must exist; a missing one throws rather than going
        // on with another department.
        if (!a->column.isEmpty() && !k.go(a->recno))
            throw std::logic_error(QStringLiteral("scripted choice of department %1: there is none")
                                       .arg(a->recno)
                                       .toStdString());
        followDepartment();
        return;
    }
    // The window in front becomes the parent, which keeps the chooser above it; with no modal
    // window open the parent is null. The result of exec() is ignored because closing cannot
    // cancel the choice.
    fedpart2Dialog f(QApplication::activeModalWidget());
    f.exec();
    // Whichever way it closed, the highlighted department is the choice.
    followDepartment();
}

namespace {
db::Cursor& kgroup() {
    return session().work()[QStringLiteral("kgroup")];
}
db::Cursor& group() {
    return session().work()[QStringLiteral("group")];
}
} // namespace

fedpart2Dialog::fedpart2Dialog(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString());
    Session& s = session();
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new lbtitle(QStringLiteral("เลือก เจ้าหน้าที่หน่วยงาน"), this));
    yearLabel_ = new lbitem(QStringLiteral("ข้อมูลปีงบประมาณ ") + s.y_sele, this);
    // Comes before the list and the boxes, so that every department has a row of the year to show.
    completeGroupRows();

    lay->addWidget(new lbitem(QStringLiteral("ข้อมูลทุกปีงบประมาณ"), this));
    // The departments form's list, read only here.
    std::vector<GridColumn> columns = departmentColumns();
    // departmentColumns() hands out the one list that the departments form uses too, so the
    // columns are closed to editing on a copy.
    for (GridColumn& c : columns)
        c.editable = false;
    grid_ = new MasterGrid(kgroup(), std::move(columns), this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setMinimumSize(700, 260);
    lay->addWidget(grid_, 1);

    partBox_ = new txtbackground(this);
    QGroupBox* year = officerArea(this, yearLabel_, partBox_, [this](const QString& field, bool rank) {
        auto* b = new txtbackground;
        if (rank) b->setToolTip(QStringLiteral("ยศ เช่น ว่าที่ร้อยตรี เป็นต้น"));
        officers_.emplace_back(field, b);
        return b;
    });
    lay->addWidget(year);
    lay->addWidget(new lbitem(QStringLiteral("หมายเหตุ คลิกที่ตารางเพื่อเลือก  หน่วยงาน  และคลิกปุ่มคำสั่ง"), this));
    lay->addWidget(new lbitem(QStringLiteral("เลือก/จบ Esc  เพื่อเลือก  เจ้าหน้าที่หน่วยงาน"), this));
    choose_ = new QPushButton(QStringLiteral("เลือก/จบ Esc"), this);
    lay->addWidget(choose_, 0, Qt::AlignRight);
    onClick(choose_, [this] { accept(); });
    // Runs at each cell entered, so the officers keep up with the highlight.
    connect(grid_, &MasterGrid::cellEntered, this, [this] { runGuarded([this] { showOfficers(); }); });
    bindCaptionKeys();
    // Fills the boxes for the opening row without waiting for a cell to be entered.
    showOfficers();
    grid_->setFocus(Qt::OtherFocusReason);
}

txtbackground* fedpart2Dialog::officerBox(const QString& field) const {
    for (const auto& [f, b] : officers_)
        if (f == field) return b;
    return nullptr;
}

void fedpart2Dialog::showOfficers() {
    // Must come first, as the boxes below read whatever row group stands on.
    followDepartment();
    db::Cursor& k = kgroup();
    db::Cursor& g = group();
    partBox_->setText(k.eof() ? QString() : shown(k.value(QStringLiteral("part"))));
    // A department without a row of the year gets blank boxes, not those of the department shown
    // before.
    for (const auto& [field, b] : officers_)
        b->setText(g.eof() ? QString() : shown(g.value(field)));
}

} // namespace mrv::settings
