/*
 * Opens, edits and stores the payment figures of one case. The constructor copies the case row and
 * derives the memo, the receipt totals, the starting figures and the tax label from that copy. The
 * entry methods then change only the model's own members and leave the arithmetic to the payment
 * functions; the case row is written in save() alone. linkList() renews the copied row, and pick()
 * reads its amounts from that copy, so the list has to be filled before a row is picked for the
 * amounts to match it.
 */
#include "cases/valuedialog.h"

#include "cases/slices.h"
#include "core/session.h"
#include "db/codec.h"
#include "db/cursor.h"

namespace mrv::cases {

namespace {

// The name leads to the slice, the slice to its field, and the text is cut from that field's
// value. Padding can remain, so callers that show or test the text trim it.
QString sliceOf(const CaseRow& c, const char* name) {
    const Slice& s = slice(QString::fromLatin1(name));
    return sliceText(s, c.value(s.field).toText());
}

// The amount a slice spells; 0 for a slice that spells none.
Decimal amountOf(const CaseRow& c, const char* name) {
    Decimal d;
    return Decimal::tryParse(sliceOf(c, name).trimmed(), d) ? d.round(2) : Decimal();
}

// Cutting before padding gives exactly 50 characters for a label of any length, which lets
// enterLabel() compare labels by plain equality.
QString padded(const QString& label) {
    return db::padToChars(db::cutToChars(label, kTaxLabelWidth), kTaxLabelWidth);
}

// The session's slot wins when it holds one of the two known modes; any other number falls back to
// the case's own kidpasee. A slot without a number is read as 0.
int vatModeOfSession(const CaseRow& c) {
    const db::Value& v = session().dta(slot::kVatMode);
    const int mode = v.isNumber() ? int(v.toNumber().toInt64()) : 0;
    return mode == kVatInside || mode == kVatOnTop ? mode : c.kidpasee();
}

} // namespace

std::vector<InspectorLine> inspectorLines(const CaseRow& c, int typekamkan) {
    struct Caption {
        int lines;
        std::array<const char16_t*, 3> captions;
        bool numbered;
    };
    // Indexed by typekamkan - 1. Arrangement 2 is the committee, a chair and two members; the
    // empty captions lie beyond `lines` and are never read.
    static const Caption byArrangement[] = {
        {1, {u"ผู้ตรวจรับพัสดุ", u"", u""}, false},
        {3, {u"ประธานกรรมการ", u"กรรมการ", u"กรรมการ"}, true},
        {2, {u"ผู้ตรวจรับพัสดุ", u"ผู้ตรวจรับพัสดุ", u""}, true},
        {3, {u"ผู้ตรวจรับพัสดุ", u"ผู้ตรวจรับพัสดุ", u"ผู้ตรวจรับพัสดุ"}, true},
    };
    // Keeps the index inside the four rows: a typekamkan of 0 or 5 gives no inspector lines
    // instead of reading past the table.
    if (typekamkan < 1 || typekamkan > 4) return {};
    const Caption& a = byArrangement[typekamkan - 1];
    static const std::array<std::array<const char*, 3>, 3> slices = {{
        {"inspector1_rank", "inspector1_name", "inspector1_pos"},
        {"inspector2_rank", "inspector2_name", "inspector2_pos"},
        {"inspector3_rank", "inspector3_name", "inspector3_pos"},
    }};
    std::vector<InspectorLine> out;
    // For typekamkan 3, i runs over 0 and 1 and gives the numbers "(1)" and "(2)" from the
    // inspector1 and inspector2 slices; an inspector3 still stored in the row is not shown.
    for (int i = 0; i < a.lines; ++i) {
        const auto& s = slices[size_t(i)];
        out.push_back({QString::fromUtf16(a.captions[size_t(i)]),
                       a.numbered ? QStringLiteral("(%1)").arg(i + 1) : QString(),
                       db::rtrimmed(sliceOf(c, s[0])), db::rtrimmed(sliceOf(c, s[1])),
                       db::rtrimmed(sliceOf(c, s[2]))});
    }
    return out;
}

RequestMemo requestMemo(const CaseRow& c) {
    RequestMemo m;
    m.plan = db::rtrimmed(sliceOf(c, "krongkan_plan"));
    m.project = db::rtrimmed(sliceOf(c, "krongkan_project"));
    m.clause = db::rtrimmed(sliceOf(c, "plan_clause"));
    m.allocated = c.number("sum1");
    m.reference = c.number("ksum2");
    m.requested = c.number("sum2");
    m.arrangement = int(c.number("typekamkan").toInt64());
    // An arrangement outside 1 to 4 leaves all four choices unmarked, matching the empty list from
    // inspectorLines().
    for (int i = 0; i < 4; ++i)
        m.choices[size_t(i)] = {inspectionCaption(i + 1), m.arrangement == i + 1};
    m.inspectors = inspectorLines(c, m.arrangement);
    return m;
}

bool figuresNeverSaved(const CaseRow& c) {
    // The text is tested, not the amount: a slice that spells 0.00 counts as saved, although
    // amountOf() gives 0 for that and for a blank one.
    return sliceOf(c, "goods_value").trimmed().isEmpty();
}

PaymentFigures receiptFigures(const CaseRow& c, int vatMode) {
    const CaseTotals t = c.totals();
    // Any mode other than kVatInside takes the totals with VAT on top. At a rate of 7, lines
    // adding up to 107 with VAT inside give value 100, VAT 7, total 107.
    if (vatMode == kVatInside) return takenFrom(t.total7, t.total7vat, t.total7sum);
    return takenFrom(t.total, t.totalvat, t.totalsum);
}

PaymentFigures openingFigures(const CaseRow& c, int vatMode) {
    PaymentFigures f;
    if (figuresNeverSaved(c)) {
        f = receiptFigures(c, vatMode);
    } else {
        // The net that save() writes to rub5 is not read back here; recompute() runs last, once
        // the stored inputs are in place.
        f.value = amountOf(c, "goods_value");
        f.vat = amountOf(c, "goods_vat");
        f.tax = c.number("paseedy");
        f.days = int(c.number("rub2").toInt64());
        f.penalty = c.number("rub4");
        recompute(f);
    }
    // Set after the branches because receiptFigures() replaces f as a whole, and a rate set
    // earlier would be lost.
    f.rate = c.number("rub3");
    return f;
}

QString openingTaxLabel(const CaseRow& c) {
    const QString stored = sliceOf(c, "tax_label");
    return stored.trimmed().isEmpty() ? padded(kIncomeTax) : stored;
}

std::vector<LinkEntry> linkEntries(const CaseRow& c, int vatMode) {
    // pick() relies on this order: row 1 the receipt, row 2 the request. The mode passed in stands
    // in for kidpasee, so the amount follows the dialog's VAT mode even where the case's own
    // differs.
    return {{kLinkReceipt, caseAmount(c.totals(), vatMode)}, {kLinkRequest, c.number("sum2")}};
}

ValueDialogModel ValueDialogModel::open() {
    const CaseRow c = CaseRow::of(session().work()[QStringLiteral("master1")]);
    return ValueDialogModel(c, vatModeOfSession(c));
}

// request_ and receipt_ are built once here and keep their opening state, even when linkList() or
// save() later renews row_.
ValueDialogModel::ValueDialogModel(const CaseRow& c, int vatMode)
    : row_(c), vatMode_(vatMode), request_(requestMemo(c)), receipt_(shownTotals(c.totals(), vatMode)),
      figures_(openingFigures(c, vatMode)), taxLabel_(openingTaxLabel(c)) {}

Entry ValueDialogModel::enterAmount(AmountBox box, const Decimal& typed) {
    // The cases:: prefix is needed because the member of the same name hides the free function
    // inside the class.
    return cases::enterAmount(figures_, box, typed);
}

Entry ValueDialogModel::enterDays(int days) {
    return cases::enterDays(figures_, days);
}

Entry ValueDialogModel::enterRate(const Decimal& rate) {
    return cases::enterRate(figures_, rate);
}

void ValueDialogModel::tickOnePercent(bool ticked) {
    onePercent_ = ticked;
    cases::tickOnePercent(figures_, ticked);
}

void ValueDialogModel::chooseLabel(const QString& label) {
    taxLabel_ = padded(label);
}

void ValueDialogModel::enterLabel(const QString& typed) {
    const QString label = padded(typed);
    // The typed text is padded first, so missing trailing blanks are no change against a padded
    // label. Clearing the box gives 50 blanks, which differ from a filled label and end as
    // kIncomeTax.
    if (label == taxLabel_) return;
    taxLabel_ = label.trimmed().isEmpty() ? padded(kIncomeTax) : label;
}

std::vector<LinkEntry> ValueDialogModel::linkList() {
    db::Cursor& master1 = session().work()[QStringLiteral("master1")];
    // Read by record number from the table. When no stored row comes back, the earlier copy stays
    // and the list is built from it.
    if (std::optional<CaseRow> stored = CaseRow::stored(master1.table(), row_.recno())) row_ = *stored;
    std::vector<LinkEntry> entries = linkEntries(row_, vatMode_);
    fillLinkList(entries);
    return entries;
}

void ValueDialogModel::pick(int row) {
    if (row == 1) {
        figures_ = receiptFigures(row_, vatMode_);
    } else if (row == 2) {
        // sum2 serves as both value and total: 500 gives value 500, VAT 0, total 500.
        const Decimal sum2 = row_.number("sum2");
        figures_ = takenFrom(sum2, Decimal(), sum2);
    }
}

WriteResult ValueDialogModel::save() {
    CaseWrite w;
    w.fields = {{QStringLiteral("paseedy"), figures_.tax},
                {QStringLiteral("rub2"), figures_.days},
                {QStringLiteral("rub3"), figures_.rate},
                {QStringLiteral("rub4"), figures_.penalty},
                {QStringLiteral("rub5"), figures_.net}};
    // These are parts of wider text fields, so they are handed over as slices, apart from the
    // whole fields above.
    w.slices = {{QStringLiteral("goods_value"), figures_.value},
                {QStringLiteral("goods_vat"), figures_.vat},
                {QStringLiteral("tax_label"), taxLabel_}};
    db::Cursor& master1 = session().work()[QStringLiteral("master1")];
    const WriteResult r = writeCase(master1, w);
    // Only a saved write renews row_; after any other result the row copy and the entered figures
    // stay as they were, so save() can be called again.
    if (r.saved()) row_ = CaseRow::of(master1);
    return r;
}

} // namespace mrv::cases
