#pragma once
// A family the kernel has never seen, declared the way a new family is: a stock-tally note whose
// first page shows the case's total above its boxes (a page kind of its own) and keeps a transfer
// code typed with or without its dashes (a box kind of its own). Nothing of the kernel or of the one
// form was changed for it.
#include "cases/totals.h"
#include "core/thaitext.h"
#include "documents/model.h"
#include "documents/parts.h"
#include "documents/rules.h"

namespace mrv::test::tally {

using namespace documents;

// A transfer code: 13 digits, register 1 (consumables) or 3 (durables), typed as "1-00001-0000001".
inline const BoxKind& transferCode() {
    static const BoxKind k{
        .name = QStringLiteral("transfer_code"),
        .normalize =
            [](const db::Value& v, int width) {
                QString digits;
                for (QChar c : v.isText() ? v.toText() : QString())
                    if (c.isDigit()) digits += c;
                return db::Value(digits.leftJustified(width, u' ', true));
            },
        .accepts =
            [](const db::Value& v, const DocumentModel&, const Box&) {
                if (!v.isText()) return false;
                QString digits = v.toText();
                digits.remove(u'-');
                digits = digits.trimmed();
                return digits.size() == 13 && (digits[0] == u'1' || digits[0] == u'3') &&
                       std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
            },
        .blank = [](const db::Value& v) { return !v.isText() || v.toText().trimmed().isEmpty(); },
    };
    return k;
}

// A page of boxes under the case's total.
inline const PageKind& totalsPage() {
    static const PageKind k{QStringLiteral("case_totals"), false};
    return k;
}
// What it shows: the case amount of the hub's VAT mode.
inline QString totalsLine(const DocumentModel& m) {
    const cases::CaseRow* row = m.row();
    if (!row) return {};
    return QStringLiteral("รวมเป็นเงิน ") + formnum(cases::caseAmount(row->totals(), m.caseContext().vatMode));
}

inline const DocumentDef& ftally1() {
    static const DocumentDef d = [] {
        DocumentDef d;
        d.name = QStringLiteral("ftally1");
        d.title = QStringLiteral("บันทึกนับพัสดุ");
        d.pages = {{QStringLiteral("หน้า 1 F2"), &totalsPage()},
                   {QStringLiteral("บันทึก / พิมพ์ F3"), &kinds::savePrintPage()}};
        // A blank code shows the first consumables kind.
        Box code = parts::text("code", 0, Binding::field("nonote"), QStringLiteral("รหัสโอน"),
                               rules::text(QStringLiteral("1-00001-0000001")));
        code.kind = &transferCode();
        const BoxRef codeRef = d.add(code);
        d.add(parts::printModeBox(1));
        d.save = {SaveItem::box(codeRef)};
        return d;
    }();
    return d;
}

} // namespace mrv::test::tally
