// The slip lines on the slips' first page: the page kinds, the grid's columns, and the store of a
// cell under the line's own check.
#include "core/session.h"
#include "core/writechecks.h"
#include "db/codec.h"
#include "documents/slips/slips.h"

namespace mrv::documents::slips {

namespace {

const QString kNote = QStringLiteral("note"), kRequested = QStringLiteral("unitout");

} // namespace

// The two kinds are static because their addresses serve as identity: frame stores a pointer to
// one and linesPageType compares pointers. A copy with the same name would be answered with 0.
const PageKind& linesPage(int type) {
    static const PageKind one{QStringLiteral("slip_lines_1"), false};
    static const PageKind two{QStringLiteral("slip_lines_2"), false};
    return type == 2 ? two : one;
}

int linesPageType(const PageKind& k) {
    if (&k == &linesPage(1)) return 1;
    if (&k == &linesPage(2)) return 2;
    return 0;
}

// Decides both what the grid displays and what storeCell accepts. Only note and, on slip 2 of a
// receipt, unitout are editable; a further editable field would need its own branch in storeCell,
// which treats everything but note as the requested quantity.
std::vector<SlipColumn> slipColumns(int type, bool requisition) {
    auto column = [](const char16_t* header, const char* field, bool editable = false) {
        return SlipColumn{QString::fromUtf16(header), QString::fromLatin1(field), editable, false};
    };
    std::vector<SlipColumn> out = {column(u"ลำดับที่", "order"), column(u"รายการ", "chkname")};
    if (type == 2) {
        SlipColumn requested = column(u"จำนวนขอเบิก", "unitout", !requisition);
        requested.linked = requisition;
        out.push_back(requested);
        out.push_back(column(u"จำนวนเบิกได้", "unit"));
        out.push_back(column(u"จำนวนหน่วย", "nameunit"));
    } else {
        out.push_back(column(u"จำนวน", "unit"));
        out.push_back(column(u"ชื่อหน่วย", "nameunit"));
    }
    out.push_back(column(u"หมายเหตุ", "note", true));
    out.push_back(column(u"โอนจาก", "tb"));
    out.push_back(column(u"รหัสประเภท", "typepd"));
    out.push_back(column(u"รหัสชนิด", "chanit"));
    return out;
}

// Drops any pending edit before the filter moves the shared cursor to another case, then stands on
// the first line. storeCell writes to whatever row this cursor is on, so the grid and the store
// have to keep using the same one.
db::Cursor& slipCursor(qint64 id) {
    db::Cursor& c = session().work()[QStringLiteral("lichkout")];
    c.revert();
    c.setFilter(db::Filter::eq(QStringLiteral("idno"), id));
    c.top();
    return c;
}

CellOutcome storeCell(int type, bool requisition, const QString& field, const QString& typed) {
    db::Cursor& lines = session().work()[QStringLiteral("lichkout")];
    bool takes = false;
    for (const SlipColumn& c : slipColumns(type, requisition))
        if (c.field == field) takes = c.editable;
    // An unknown or read-only field, or a cursor past the last row, stores nothing.
    if (!takes || lines.eof()) {
        lines.revert();
        return CellOutcome::Discarded;
    }
    if (field == kNote) {
        lines.set(kNote, db::cutToChars(typed, 12));
    } else {
        Decimal q;
        const QString digits = QString(typed).remove(u',').trimmed();
        // Thousands commas are removed and an empty cell counts as 0. Negative amounts and more
        // than two decimals are refused: 1,250.5 is taken as 1250.5, while 1.255 differs from its
        // rounded value and is discarded.
        if (!Decimal::tryParse(digits.isEmpty() ? QStringLiteral("0") : digits, q) || q.sign() < 0 ||
            !(q.round(2) == q)) {
            lines.revert();
            return CellOutcome::Discarded;
        }
        lines.set(kRequested, q);
    }
    // Texts are compared without their trailing blanks, so padding alone is no change. An
    // unchanged cell is reverted and never reaches the checked commit.
    const db::Value now = lines.value(field), was = lines.oldValue(field);
    if (now.isText() && was.isText() ? db::rtrimmed(now.toText()) == db::rtrimmed(was.toText())
                                     : now == was) {
        lines.revert();
        return CellOutcome::Discarded;
    }
    return commitChecked(QStringLiteral("lichkout")) ? CellOutcome::Stored : CellOutcome::Conflict;
}

} // namespace mrv::documents::slips
