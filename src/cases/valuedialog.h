#pragma once
// The value dialog f2money without its widgets: the one place where the payment figures of a case
// are entered. It shows what the request memo holds of the case and the receipt's totals in the
// case's VAT mode, takes the figures box by box (payment.h), offers the link list over da, and
// stores the figures in the case row through the case writer.
//
// A document form opens it in one line and re-reads the row when it was saved:
//     cases::ValueDialogModel dialog = cases::ValueDialogModel::open();
// The Qt dialog binds to the model: the boxes show figures(), each box left calls its enter...,
// the link list calls linkList() when it takes the focus and pick() on a row, F12 calls save().
#include "cases/caserow.h"
#include "cases/casewriter.h"
#include "cases/hub.h"
#include "cases/linklist.h"
#include "cases/payment.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace mrv::cases {

inline const QString kValueDialogCaption = QStringLiteral("งาน/โครงการ ผู้ตรวจรับ และ มูลค่าสินค้าหรือบริการ");
inline const QString kIncomeTax = QStringLiteral("ภาษีเงินได้");
inline const QString kWithholdingTax = QStringLiteral("ภาษี ณ ที่จ่าย");
constexpr int kTaxLabelWidth = 50;
inline const QString kLinkReceipt = QStringLiteral("ใบเสร็จ");
inline const QString kLinkRequest = QStringLiteral("รายงานขอซื้อ/ขอจ้าง");

// One inspector line of the request memo.
struct InspectorLine {
    QString caption, number, rank, name, position;
    friend bool operator==(const InspectorLine&, const InspectorLine&) = default;
};
// The four arrangement choices: the stored one marked and drawn enabled, the others disabled.
struct ArrangementChoice {
    QString caption;
    bool marked = false;
};

// Block 1, read-only.
struct RequestMemo {
    QString plan, project, clause;
    Decimal allocated, reference, requested; // sum1, ksum2, sum2
    int arrangement = 0;                     // typekamkan
    std::array<ArrangementChoice, 4> choices;
    std::vector<InspectorLine> inspectors; // the lines the arrangement shows
};
RequestMemo requestMemo(const CaseRow& c);
// The inspector lines an arrangement shows, with their captions and numbers.
std::vector<InspectorLine> inspectorLines(const CaseRow& c, int typekamkan);

// The figures the dialog opens with: the stored ones, or the receipt's figures of the VAT mode when
// none were ever saved (the value slice blank). The penalty rate is the stored one either way: a
// case never saved keeps its kind's default rate rather than losing it to a 0 at the first save.
PaymentFigures openingFigures(const CaseRow& c, int vatMode);
bool figuresNeverSaved(const CaseRow& c);
// The receipt's value, VAT and total in the VAT mode.
PaymentFigures receiptFigures(const CaseRow& c, int vatMode);
QString openingTaxLabel(const CaseRow& c);

// The two rows of the link list at this moment.
std::vector<LinkEntry> linkEntries(const CaseRow& c, int vatMode);

class ValueDialogModel {
public:
    // The case on which the session's master1 stands, in the VAT mode of the hub's context dta(58).
    static ValueDialogModel open();
    ValueDialogModel(const CaseRow& c, int vatMode);

    int vatMode() const { return vatMode_; }
    const RequestMemo& request() const { return request_; }
    // Block 2: reference and receipt columns of the VAT mode.
    const TotalsShown& receipt() const { return receipt_; }
    const PaymentFigures& figures() const { return figures_; }
    bool onePercent() const { return onePercent_; }
    const QString& taxLabel() const { return taxLabel_; }

    // Each returns what the box shows afterwards: Undone and Refused put the previous content back
    // (Refused with kPenaltyTooHigh, which the form shows).
    Entry enterAmount(AmountBox box, const Decimal& typed);
    Entry enterDays(int days);
    Entry enterRate(const Decimal& rate);
    void tickOnePercent(bool ticked);
    // The two label choices put their text into the label box; a label left blank after a change
    // gets "ภาษีเงินได้" back.
    void chooseLabel(const QString& label);
    void enterLabel(const QString& typed);

    // The link list takes the focus: da refilled from the case as stored now; its rows.
    std::vector<LinkEntry> linkList();
    // A row picked: 1 the receipt, 2 the request memo. The tick and the label stay.
    void pick(int row);

    // F12: writes the figures into the case under its row lock; the kept parts of cr30 and cr34 are
    // taken from the row as stored under the lock. Anything but Saved leaves the dialog open with
    // the result's notice. Esc writes nothing: the model is simply dropped.
    WriteResult save();

private:
    CaseRow row_;
    int vatMode_;
    RequestMemo request_;
    TotalsShown receipt_;
    PaymentFigures figures_;
    bool onePercent_ = false;
    QString taxLabel_;
};

} // namespace mrv::cases
