/*
 * Runs the hub of the case master1 stands on without touching a widget: it turns the record into a
 * HubView and decides what a key or a board button does. open() stores the case's words and id in
 * the session's dta slots and narrows master2 to the case's lines; refresh() reads the record
 * again, fills the view and stores a fingerprint. A press that opens a form checks that it is
 * available, passes guard(), makes its own checks, sets the slots and cursors the form needs,
 * opens it and refreshes. Slots and cursors belong to the session, so what one step leaves there
 * is seen by the next.
 */
#include "cases/hub.h"

#include "core/chkbi.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/database.h"

namespace mrv::cases {

namespace {

// The session's own cursor, not a copy: a move, filter or order set through it stays in force
// after the method returns.
db::Cursor& cursor(const char* alias) {
    return session().work()[QString::fromLatin1(alias)];
}

// Empty when the method's text is not recognised. Only the method Other adds the typed name, in
// brackets, and without one it stands alone.
QString methodPart(const CaseRow& c) {
    const std::optional<Method> m = methodOfText(c.bab());
    if (!m) return {};
    if (*m != Method::Other) return methodText(*m);
    const QString typed = c.n_bab().trimmed();
    return typed.isEmpty() ? QStringLiteral("อื่นๆ ") : QStringLiteral("อื่นๆ (") + typed + u')';
}

// A name looked up by the key of a tag on a catalogue table of the working set.
QString lookUp(const char* alias, const char* tag, const std::vector<db::Value>& key, const char* field) {
    // A closed table or an unknown key gives an empty name, so the caller shows a blank. The table
    // keeps the order and position set here.
    WorkingSet& work = session().work();
    const QString a = QString::fromLatin1(alias);
    if (!work.isOpen(a)) return {};
    db::Cursor& c = work[a];
    c.setOrder(QString::fromLatin1(tag));
    if (!c.seek(key)) return {};
    return db::rtrimmed(c.text(QString::fromLatin1(field)));
}

} // namespace

// Built on the first call and shared from then on. While buildAccount is empty, Hub::enabled keeps
// F4 off.
HubHooks& hubHooks() {
    static HubHooks hooks;
    return hooks;
}

// The functions hold no cursor: each call looks in the session's tables as they are then. Any
// register but 1 is looked up in the typd3 tables; pointedLine calls them for 1 and 3 only.
CatalogueNames sessionCatalogue() {
    CatalogueNames n;
    n.typeName = [](const QString& reg, const QString& type) {
        return reg == u'1' ? lookUp("typd1", "typd1nd1", {type}, "typepd1")
                           : lookUp("typd3", "typd3nd1", {type}, "typepd3");
    };
    n.kindName = [](const QString& reg, const QString& type, const QString& kind) {
        return reg == u'1' ? lookUp("typd11", "typd11nd1", {type, kind}, "n_chanit")
                           : lookUp("typd31", "typd31nd1", {type, kind}, "n_chanit");
    };
    return n;
}

QString hubTitle(const QString& yy, qint64 idno) {
    return QStringLiteral("[ ปีงบประมาณ ") + yy + QStringLiteral(" ] ทำหลักฐานต่างๆ รหัสใบเสร็จ ") +
           QString::number(idno) + QStringLiteral(" [ ฟอร์ม Center ]");
}

// A kind that cannot be read counts as a requisition, which leaves the bare "1. ". Purchase and
// hire add the method; a donation and the kind Other do not.
QString kindMethodLine(const CaseRow& c) {
    QString line = QStringLiteral("1. ");
    switch (c.kind().value_or(Kind::Requisition)) {
    case Kind::Purchase:
        return line + QStringLiteral("จัดซื้อ (ซื้อของใหม่) ") + methodPart(c);
    case Kind::Hire:
        return line + QStringLiteral("จัดจ้าง ") +
               (sameCode(c.typenewold(), kCharacterMakeNew, kCharacterWidth)
                    ? QStringLiteral("(จ้างทำของใหม่) ")
                    : QStringLiteral("(ซ่อมครุภัณฑ์เก่า/จ้างเหมา) ")) +
               methodPart(c);
    case Kind::Donation:
        return line + QStringLiteral("สิ่งของบริจาค ");
    case Kind::Other: {
        const QString name = c.n_dyma().trimmed();
        return line + (name.isEmpty() ? QStringLiteral("อื่นๆ ") : QStringLiteral("อื่นๆ (") + name + u')');
    }
    case Kind::Requisition:
        break;
    }
    return line;
}

PostingLine postingLine(bool posted) {
    if (posted) return {QStringLiteral("2. โอนลงทะเบียนแล้ว"), {255, 0, 0}};
    return {QStringLiteral("2. ยังไม่ได้โอนลงทะเบียน"), {0, 0, 160}};
}

QString priceButtonCaption(int price2y) {
    return QStringLiteral("ราคากลาง ") + QString::number(price2y);
}

// The braces fill TotalsShown by position, so the order here must follow its members. Any mode but
// kVatInside takes the totals with VAT on top.
TotalsShown shownTotals(const CaseTotals& t, int kidpasee) {
    if (kidpasee == kVatInside)
        return {t.ktotal7, t.ktotal7vat, t.ktotal7sum, t.total7, t.total7vat, t.total7sum};
    return {t.ktotal, t.ktotalvat, t.ktotalsum, t.total, t.totalvat, t.totalsum};
}

// Cuts the code into 1, 5 and 7 characters: "1000020000003" gives register 1, type 00002 and kind
// 0000003. A case without lines or a blank code gives an empty result. A register other than 1 and
// 3 keeps its codes but gets no names.
PointedLine pointedLine(int orderline, const QString& codeown, const CatalogueNames& names) {
    if (orderline == 0 || codeown.trimmed().isEmpty()) return {};
    PointedLine p;
    p.registerDigit = codeown.mid(0, 1);
    p.typeCode = codeown.mid(1, 5);
    p.kindCode = codeown.mid(6, 7);
    if (p.registerDigit == u'1')
        p.registerName = QStringLiteral("บัญชีวัสดุสิ้นเปลือง");
    else if (p.registerDigit == u'3')
        p.registerName = QStringLiteral("ทะเบียนครุภัณฑ์");
    else
        return p;
    if (names.typeName) p.typeName = names.typeName(p.registerDigit, p.typeCode);
    if (names.kindName) p.kindName = names.kindName(p.registerDigit, p.typeCode, p.kindCode);
    return p;
}

// Without available, the keys other than Esc are off. open is called unchecked, so it must hold a
// callable.
Hub::Hub(FormAvailable available, Opener open) : available_(std::move(available)), open_(std::move(open)) {}

// Goes before the first refresh(), which relies on master2's filter and on the first-activation
// flag set here. The title and the kind line are made only here, so a changed kind shows after the
// next open().
void Hub::open() {
    Session& s = session();
    s.dta(slot::kFirstActivation) = true;
    WorkingSet& work = s.work();
    for (auto [alias, tag] : {std::pair{"typd1", "typd1nd1"}, std::pair{"typd11", "typd11nd1"},
                              std::pair{"typd3", "typd3nd1"}, std::pair{"typd31", "typd31nd1"}})
        if (work.isOpen(QString::fromLatin1(alias))) cursor(alias).setOrder(QString::fromLatin1(tag));
    db::Cursor& master1 = cursor("master1");
    const CaseRow c = CaseRow::of(master1);
    const SbTexts texts = sb({c.dyma(), c.bab(), c.n_bab(), c.n_dyma()});
    // A word that sb does not give leaves its slot as it was.
    if (texts.kind) s.dta(slot::kKindWord) = *texts.kind;
    if (texts.method) s.dta(slot::kMethodText) = *texts.method;
    s.dta(slot::kCaseId) = c.idno();
    db::Cursor& master2 = cursor("master2");
    master2.setFilter(db::Filter::eq(QStringLiteral("idno"), db::Value(c.idno())));
    master2.top();
    view_.title = hubTitle(s.y_sele, c.idno());
    view_.kindLine = kindMethodLine(c);
}

// Combines the code of master2's line with the line count of the case; past the last line the code
// is empty, and so is the result.
PointedLine Hub::pointed() const {
    const db::Cursor& master2 = cursor("master2");
    const QString code = master2.eof() ? QString() : master2.text(QStringLiteral("codeown"));
    return pointedLine(CaseRow::of(cursor("master1")).orderline(), code, sessionCatalogue());
}

const HubView& Hub::refresh() {
    Session& s = session();
    db::Cursor& master1 = cursor("master1");
    // Another machine's change shows from the next activation on.
    if (!master1.eof()) master1.refresh();
    db::Cursor& master2 = cursor("master2");
    // Past the end, the pointer goes back to the first line. A case without lines stays at the
    // end, and the code read below is then empty.
    if (master2.eof()) master2.top();
    const CaseRow c = CaseRow::of(master1);

    // These three slots are what caseContext() hands to the other forms.
    s.dta(slot::kVatRate) = c.pasee();
    s.dta(slot::kVatMode) = c.kidpasee();
    s.dta(slot::kPriceSource) = c.price2y();

    view_.vendor = c.ran();
    view_.address = c.add1();
    view_.phone = c.text("tel1");
    view_.book = c.text("bookno");
    view_.number = c.text("lagti");
    view_.dateText = datetocwOrBlank(c.daybj());
    view_.pointed = pointed();
    const QString code = master2.eof() ? QString() : master2.text(QStringLiteral("codeown"));
    view_.f4f5 = f4f5State(c.orderline(), code, c.posted());
    view_.vatRate = c.pasee();
    view_.vatMode = c.kidpasee();
    view_.totals = c.totals();
    view_.shown = shownTotals(view_.totals, c.kidpasee());
    view_.priceButton = priceButtonCaption(c.price2y());
    view_.priceLabel = priceSourceCaption(c.price2y());
    view_.f2 = f2State(c.posted());
    view_.posting = postingLine(c.posted());
    for (int page = 1; page <= kAdvicePage; ++page)
        view_.pagesEnabled[size_t(page - 1)] = pageEnabled(page, c.typebj());

    // The flag is tested for its type before its value is read. The first refresh after open()
    // picks the page by the case's type; later ones keep the page last turned to.
    if (s.dta(slot::kFirstActivation).isLogical() && s.dta(slot::kFirstActivation).toBool()) {
        s.dta(slot::kFirstActivation) = false;
        s.dta(slot::kBoardPage) = firstPage(c.typebj());
    }
    // The advice page is not stored, so a stored page lies between 1 and kAdvicePage - 1; any
    // other number falls back to the first page of the type. A refresh with the advice page in
    // front therefore goes back to the last page of buttons.
    const int remembered = int(s.dta.number(slot::kBoardPage).toInt64());
    shownPage_ = remembered >= 1 && remembered < kAdvicePage ? remembered : firstPage(c.typebj());
    view_.page = shownPage_;

    // Taken after the record was read again, so it belongs to the same state as the view.
    s.dta(slot::kFingerprint) = fingerprint(master1);
    return view_;
}

void Hub::turnTo(int page) {
    if (page < 1 || page > kAdvicePage) return;
    if (page != kAdvicePage) session().dta(slot::kBoardPage) = page;
    shownPage_ = page;
    view_.page = page;
}

// A full refresh, because the F4 and F5 states hang on the pointed line as well as its code.
void Hub::pointAt(qint64 master2Recno) {
    cursor("master2").go(master2Recno);
    refresh();
}

// True lets the press go on. When ChkBi() answers true, the hub is brought up to date and the
// press ends as Changed, so the user sees the new state before pressing again. With reopen the
// opening steps run first, since refresh() builds on them.
bool Hub::guard(bool reopen) {
    if (!ChkBi()) return true;
    if (reopen) open();
    refresh();
    return false;
}

// F5 and F8 open the same form; pressFixed tells them apart by the asset mode, 2 and 1. F12
// depends on whether the case is posted.
QString Hub::formOf(HubKey key) const {
    switch (key) {
    case HubKey::F2:
        return QStringLiteral("fbi104");
    case HubKey::F3:
        return QStringLiteral("fbi107");
    case HubKey::F12:
        return f12Form(CaseRow::of(cursor("master1")).posted());
    case HubKey::F6:
        return QStringLiteral("fbi110");
    case HubKey::F4:
        return QStringLiteral("ftb108");
    case HubKey::F5:
    case HubKey::F8:
        return QStringLiteral("fsub101");
    case HubKey::F7:
        return QStringLiteral("ftb101");
    case HubKey::Esc:
        break;
    }
    return {};
}

// F2, F4 and F5 follow the view, so they are as fresh as the last refresh().
bool Hub::enabled(HubKey key) const {
    if (key == HubKey::Esc) return true;
    if (!available_ || !available_(formOf(key))) return false;
    switch (key) {
    case HubKey::F2:
        return view_.f2.enabled;
    case HubKey::F4:
        return view_.f4f5.f4.enabled && bool(hubHooks().buildAccount);
    case HubKey::F5:
        return view_.f4f5.f5.enabled;
    default:
        return true;
    }
}

bool Hub::enabled(const BoardButton& b) const {
    return buttonEnabled(b, CaseRow::of(cursor("master1")).typebj(), available_);
}

PressOutcome Hub::run(const QString& form) {
    // The form may have changed the case, so the view is made again once the opener returns.
    open_(form);
    refresh();
    return PressOutcome::Opened;
}

PressOutcome Hub::refuse(const Notice& n) {
    show(n);
    return PressOutcome::Refused;
}

PressOutcome Hub::pressFixed(HubKey key) {
    // Esc counts as enabled but opens no form, so it ends here as Unavailable.
    if (key == HubKey::Esc || !enabled(key)) return PressOutcome::Unavailable;
    Session& s = session();
    // The receipt editor, its print and the allocation use start again from the opening steps.
    const bool reopen = key == HubKey::F2 || key == HubKey::F3 || key == HubKey::F6;
    if (!guard(reopen)) return PressOutcome::Changed;
    const CaseRow c = CaseRow::of(cursor("master1"));
    switch (key) {
    case HubKey::F12:
    case HubKey::F6:
        // receiptCheck gives a notice when the case is not ready for the form; no notice means go
        // on.
        if (std::optional<Notice> n = receiptCheck(c)) return refuse(*n);
        break;
    case HubKey::F4: {
        const PointedLine p = pointed();
        const bool consumable = p.registerDigit == u'1';
        // Only a consumable's codes go into the slots; for another register they keep their
        // earlier values.
        if (consumable) {
            s.dta(slot::kTypeCode) = p.typeCode;
            s.dta(slot::kKindCode) = p.kindCode;
        }
        // The account of the pointed kind is built afresh for the view: a durable line and a kind
        // without movements are refused with the catalogue's messages.
        const db::Cursor& master2 = cursor("master2");
        const HubAccount a =
            hubHooks().buildAccount(master2.eof() ? QString() : master2.text(QStringLiteral("codeown")));
        if (a.built) break;
        if (a.message) {
            s.message(*a.message);
            return PressOutcome::Refused;
        }
        return refuse(notices::kLockRefused); // a lock that did not wait was refused: nothing copied
    }
    case HubKey::F5: {
        s.dta(slot::kAssetMode) = 2;
        const db::Cursor& master2 = cursor("master2");
        const QString key5 = assetLink(c.idno(), master2.number(QStringLiteral("order")).toInt64());
        db::Cursor& sub = cursor("sub");
        // The filter is lifted before the search, since one left by an earlier use could hide the
        // record linked to this line.
        sub.setFilter({});
        sub.setOrder(QStringLiteral("subnd1"));
        sub.seek({key5});
        break;
    }
    case HubKey::F7:
        s.dta(slot::kCatalogueMode) = 1;
        break;
    case HubKey::F8:
        s.dta(slot::kAssetMode) = 1;
        break;
    default:
        break;
    }
    return run(formOf(key));
}

PressOutcome Hub::pressBoard(const BoardButton& b) {
    if (!enabled(b)) return PressOutcome::Unavailable;
    Session& s = session();
    if (b.gate == Gate::A || b.gate == Gate::B) s.dta(slot::kFormName) = b.form;
    if (!guard(false)) return PressOutcome::Changed;
    // Checked after guard(), so the gate judges a record that has not just been found changed.
    if (std::optional<Notice> n = check(b.gate, CaseRow::of(cursor("master1")))) return refuse(*n);
    if (b.gate == Gate::Posted) {
        db::Cursor& slips = cursor("lichkout");
        // A posted form works on the slips of this case alone, starting from the first.
        slips.setFilter(db::Filter::eq(QStringLiteral("idno"), s.dta(slot::kCaseId)));
        slips.top();
    }
    // The gates open the form named in dta(4), read at once: nothing has overwritten it yet.
    return run(b.gate == Gate::A || b.gate == Gate::B ? s.dta.text(slot::kFormName) : b.form);
}

PressOutcome Hub::pressPriceHistory() {
    if (!available_ || !available_(QStringLiteral("fbi111"))) return PressOutcome::Unavailable;
    if (!guard(true)) return PressOutcome::Changed;
    db::Cursor& master2 = cursor("master2");
    if (master2.eof()) return PressOutcome::Unavailable;
    const QString code = master2.text(QStringLiteral("codeown"));
    if (code.trimmed().isEmpty()) return PressOutcome::Unavailable;
    const PointedLine p = pointed();
    Session& s = session();
    // The history form finds the whole code in dta(7) and the three parts, each joined to its
    // name, in 8 to 10: for "1000020000003" dta(8) starts with 1, dta(9) with 00002 and dta(10)
    // with 0000003.
    s.dta(7) = code;
    s.dta(8) = p.registerDigit + p.registerName.trimmed();
    s.dta(9) = p.typeCode + p.typeName.trimmed();
    s.dta(10) = p.kindCode + p.kindName.trimmed();
    const qint64 line = master2.recno();
    s.dta(11) = line;
    // Opened directly and not through run(), which would refresh before the pointer is back on its
    // line.
    open_(QStringLiteral("fbi111"));
    // The history filters the lines to the kind and gives them back to the case: the same line again.
    master2.go(line);
    refresh();
    return PressOutcome::Opened;
}

// Takes the same way as a click, so the button's own checks hold for the key too. The advice page
// has no letters.
PressOutcome Hub::pressLetter(QChar letter) {
    if (shownPage_ == kAdvicePage) return PressOutcome::Unavailable;
    const BoardButton* b = buttonOfKey(shownPage_, letter);
    if (!b) return PressOutcome::Unavailable;
    return pressBoard(*b);
}

} // namespace mrv::cases

namespace mrv::cases {

// At the end of master1 the record number and id keep their defaults. Rate, mode, price source and
// fingerprint come from the slots that Hub::refresh fills.
CaseContext caseContext() {
    const Session& s = session();
    const db::Cursor& master1 = cursor("master1");
    CaseContext c;
    if (!master1.eof()) {
        c.recno = master1.recno();
        c.id = CaseRow::of(master1).idno();
    }
    c.fingerprint = s.dta.text(slot::kFingerprint);
    c.vatRate = s.dta.number(slot::kVatRate);
    const int mode = int(s.dta.number(slot::kVatMode).toInt64());
    // A hub not yet refreshed: the case's own mode.
    c.vatMode = mode == kVatInside || mode == kVatOnTop
                    ? mode
                    : (master1.eof() ? kVatOnTop : CaseRow::of(master1).kidpasee());
    const int source = int(s.dta.number(slot::kPriceSource).toInt64());
    // A source below 1 counts as 1, so a slot holding 0 gives source 1.
    c.priceSource = source >= 1 ? source : 1;
    return c;
}

} // namespace mrv::cases
