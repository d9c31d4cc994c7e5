#pragma once
// The case hub fbi102 without its widgets: what it shows of the case, the case context it hands to
// every child form through dta, the guard before each action, and what each button does before its
// form opens. The hub writes nothing into the case.
//
// It works on the session's working set as the case list leaves it: master1 on the case's row, the
// year's tables open. A form binds to it: show view(), call refresh() at every activation, and
// pressFixed / pressBoard for the buttons, handing over how a form is opened by its name.
#include "cases/board.h"
#include "cases/caserow.h"
#include "core/slots.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace mrv::cases {

// The case-context slots of dta: the one slot table's names.
namespace slot = ::mrv::slot;

// What a form of the case takes from the hub that opened it: the case row and the context the hub
// worked out (the VAT mode and rate, the reference-price source), with the fingerprint its guards
// compare. The hub also leaves it in the dta slots, where layouts and older forms read it.
struct CaseContext {
    qint64 recno = 0; // master1's row of the case
    qint64 id = 0;    // master1.idno
    QString fingerprint;
    Decimal vatRate;
    int vatMode = 2; // 1 prices include VAT, 2 VAT on top
    int priceSource = 1;
};
// The context of the case the session's hub shows (master1's row and the hub's slots).
CaseContext caseContext();

QString hubTitle(const QString& yy, qint64 idno);
// "1. " + the kind and the method as the hub's first line shows them.
QString kindMethodLine(const CaseRow& c);

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
struct PostingLine {
    QString text;
    Rgb colour;
};
PostingLine postingLine(bool posted);
inline const QString kStandingNote =
    QStringLiteral("ทุกใบเสร็จต้องโอนใบเสร็จลงทะเบียนจึงจะได้ บัญชีวัสดุสิ้นเปลือง และทะเบียนคุมทรัพย์สิน ถูกต้อง");
inline const QString kBoxTip = QStringLiteral("แก้ไขโดยเลือกปุ่มคำสั่ง แก้ไขใบเสร็จ F2");

QString priceButtonCaption(int price2y); // "ราคากลาง 3"

// The six totals the VAT mode shows: the reference column and the actual one.
struct TotalsShown {
    Decimal refNet, refVat, refSum, net, vat, sum;
    friend bool operator==(const TotalsShown&, const TotalsShown&) = default;
};
TotalsShown shownTotals(const CaseTotals& t, int kidpasee);

// The panel of the pointed line: the transfer code split and named.
struct PointedLine {
    QString registerDigit, typeCode, kindCode, registerName, typeName, kindName;
    friend bool operator==(const PointedLine&, const PointedLine&) = default;
};
// Type and kind names of a register ("1" or "3") by code; blank when the catalogue lacks them.
struct CatalogueNames {
    std::function<QString(const QString& reg, const QString& type)> typeName;
    std::function<QString(const QString& reg, const QString& type, const QString& kind)> kindName;
};
PointedLine pointedLine(int orderline, const QString& codeown, const CatalogueNames& names);
// The names from the session's catalogue tables (typd1, typd11, typd3, typd31 by their first tags).
CatalogueNames sessionCatalogue();

// F4's account view belongs to the catalogue, which builds the account of the pointed line's kind
// before the view opens; the program wires it at start. Unset, F4 stays disabled.
struct HubAccount {
    bool built = false;
    std::optional<Message> message; // the refusal to show; none and not built: a lock refused
};
struct HubHooks {
    std::function<HubAccount(const QString& codeown)> buildAccount;
};
HubHooks& hubHooks();

struct HubView {
    QString title, kindLine;
    PostingLine posting;
    QString vendor, address, phone, book, number, dateText;
    Decimal vatRate;
    int vatMode = 2;
    QString priceButton, priceLabel;
    PointedLine pointed;
    F4F5 f4f5;
    ButtonState f2;
    CaseTotals totals;
    TotalsShown shown;
    std::array<bool, 5> pagesEnabled{};
    int page = 1; // the page shown, 1..5
};

enum class PressOutcome {
    Opened,      // the form was opened (and has closed)
    Refused,     // a check refused it; its notice was shown
    Changed,     // the guard found the case changed; the hub has re-read it
    Unavailable, // the form is not built: nothing happens
};

class Hub {
public:
    // How a child form is opened by its name: hide the hub, run the form modally, show the hub.
    using Opener = std::function<void(const QString& form)>;

    Hub(FormAvailable available, Opener open);

    // The opening steps: context slots, master2 filtered to the case, catalogue orders.
    void open();
    // The refresh steps, at every activation; the fingerprint is retaken last.
    const HubView& refresh();
    const HubView& view() const { return view_; }

    // Pages 1..4 are remembered; the advice page 5 is shown without forgetting the last of them.
    void turnTo(int page);
    // Moves the pointed line (the grid's record pointer) and refreshes.
    void pointAt(qint64 master2Recno);

    // The guard before an action: true when the case is unchanged. On a change the core's guard has
    // shown its message and the hub has re-read the case (the opening steps too when `reopen`).
    bool guard(bool reopen);

    // The fixed buttons and the board. Each guards, checks, fills its slots and opens its form.
    PressOutcome pressFixed(HubKey key);
    PressOutcome pressBoard(const BoardButton& b);
    // The right click on the item column: the price history of the pointed line's kind.
    PressOutcome pressPriceHistory();
    // Ctrl+letter on the page shown; Unavailable when no enabled button answers.
    PressOutcome pressLetter(QChar letter);

    // Enabled states for the form: by the case, the pointed line and the forms that are built.
    bool enabled(HubKey key) const;
    bool enabled(const BoardButton& b) const;
    // The form a fixed button opens (F12 by the posting state); empty for Esc.
    QString formOf(HubKey key) const;

private:
    PressOutcome run(const QString& form);
    PressOutcome refuse(const Notice& n);
    PointedLine pointed() const;

    FormAvailable available_;
    Opener open_;
    HubView view_;
    int shownPage_ = 1;
};

} // namespace mrv::cases
