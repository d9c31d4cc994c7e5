/*
 * Builds the texts and decisions of the case list and runs the new-case panel as a small state
 * machine with no widgets. Starting the panel wipes the previous state and sets the mode, which
 * decides which later choices are accepted. A choice of kind then resets what depends on it, so
 * kind comes before character and method. Explanations are fixed texts copied into the panel as
 * choices change, and choice() finally turns the state into the input of the creation.
 */
#include "cases/caselist.h"

namespace mrv::cases {

namespace {

using Explanation = NewCasePanel::Explanation;

const QString kEight(8, u' ');
const QString kOne(1, u' ');

// Line 1 of every explanation is indented by eight blanks, the others by one.
Explanation lines(const QString& a, const QString& b, const QString& c) {
    // An empty third line stays empty instead of becoming one blank, so a two-line explanation
    // such as the purchase one ends in a truly empty string.
    return {kEight + a, kOne + b, c.isEmpty() ? QString() : kOne + c};
}

// Both texts are assembled here rather than by lines(), which would indent the third line by one
// blank instead of eight. They are built on the first call and returned by reference; the panel
// keeps its own copy.
const Explanation& startExplanation(bool requisition) {
    static const QString first =
        QStringLiteral("การจัดทำใบเสร็จใหม่  เมื่อโอนลงทะเบียน  ครุภัณฑ์  จะโอนไปเบิกทั้ง  1  ใบเสร็จ");
    static const QString second = QStringLiteral("ส่วนวัสดุสิ้นเปลืองสามารถกำหนดให้โอนทั้งหมดหรือโอนบางส่วนได้");
    // After F4 and F5 the third line is indented like the first.
    static const Explanation receipt = {
        kEight + first, kOne + second,
        kEight + QStringLiteral("การจัดทำใบเบิกพัสดุใหม่  เป็นการเบิกเฉพาะวัสดุสิ้นเปลืองเท่านั้น")};
    static const Explanation requisitionLines = {
        kEight + first, kOne + second,
        kEight + QStringLiteral("การจัดทำใบเบิกพัสดุใหม่  เป็นการเบิกเฉพาะวัสดุสิ้นเปลืองเท่านั้น(โดยไม่ได้จัดซื้อ/จัดจ้าง)")};
    return requisition ? requisitionLines : receipt;
}

const QString kAnyGoods2 =
    QStringLiteral("สามารถเลือกได้ 2 แบบ คือ 1. แบบมีรหัสโอนลงทะเบียน  เวลาโอนพัสดุลงทะเบียนจะมี");
const QString kAnyGoods3 =
    QStringLiteral("ทะเบียนคุม  2. แบบไม่มีรหัสโอนลงทะเบียน  เวลาโอนพัสดุลงทะเบียนจะไม่มีทะเบียนคุม");

const Explanation& purchaseExplanation() {
    static const Explanation e =
        lines(QStringLiteral("การจัดซื้อ  ต้องได้ของใหม่และต้องลงทะเบียนคุม  ดังนั้น  เวลาเพิ่มรายการในใบเสร็จ"),
              QStringLiteral("จะมีรหัสโอนลงทะเบียน (ตามทะเบียน/ประเภท/ชนิด)  เพื่อโอนพัสดุลงทะเบียนคุม"), {});
    return e;
}

const Explanation& hireNewExplanation() {
    static const Explanation e =
        lines(QStringLiteral("การจัดจ้างแบบจ้างทำของใหม่  ต้องได้ของใหม่และต้องลงทะเบียนคุม (เช่น  จ้างทำ"),
              QStringLiteral("โต๊ะเคาเตอร์ ฯลฯ) ดังนั้น  เวลาเพิ่มรายการในใบเสร็จจะมีรหัสโอนลงทะเบียน (ตามทะเบียน/"),
              QStringLiteral("ประเภท/ชนิด)  เพื่อโอนพัสดุลงทะเบียนคุม"));
    return e;
}

const Explanation& repairExplanation() {
    static const Explanation e =
        lines(QStringLiteral("การจัดจ้างแบบซ่อมครุภัณฑ์เก่าหรือจ้างเหมา  จะไม่ได้ของใหม่ (เช่น  ซ่อมโต๊ะเคาเตอร์"),
              QStringLiteral("ที่มีทะเบียนคุมพัสดุแล้ว  หรือจ้างเหมารถพาครูไปอบรม  เป็นต้น)  ดังนั้น  เวลาเพิ่มรายการ"),
              QStringLiteral("ในใบเสร็จจะไม่มีรหัสโอน  และเมื่อโอนพัสดุลงทะเบียนจะไม่มีการสร้างทะเบียนคุม"));
    return e;
}

const Explanation& donationExplanation() {
    static const Explanation e =
        lines(QStringLiteral("การรับบริจาค  อาจจะได้พัสดุใหม่  หรือ  พัสดุเก่า  ดังนั้นการเพิ่มรายการในใบเสร็จ"), kAnyGoods2,
              kAnyGoods3);
    return e;
}

const Explanation& otherExplanation() {
    static const Explanation e =
        lines(QStringLiteral("อื่นๆ ระบุ  อาจจะได้พัสดุใหม่  หรือ  พัสดุเก่า  ดังนั้นการเพิ่มรายการในใบเสร็จ"), kAnyGoods2,
              kAnyGoods3);
    return e;
}

} // namespace

QString caseListTitle(const QString& yy) {
    return QStringLiteral("จัดซื้อ / จัดจ้าง  ปีงบประมาณ ") + yy;
}

// The tips are filled just for a year without cases: a count of 0 gives disabled controls with
// both texts, a count of 1 gives enabled controls with empty tips.
OldCaseControls oldCaseControls(qint64 casesInYear) {
    if (casesInYear > 0) return {true, {}, {}};
    return {false, QStringLiteral("ไม่มีข้อมูลรายการเก่า"), QStringLiteral("ยังไม่มีรายการ")};
}

// A text that holds no known kind does not compare equal to Requisition, so such a case opens on
// the receipt hub fbi102.
QString hubOf(const QString& typebj) {
    return kindOfText(typebj) == Kind::Requisition ? QStringLiteral("fbi202") : QStringLiteral("fbi102");
}

void NewCasePanel::start(Mode m, qint64 shownId) {
    // The reset must come first: it replaces the whole object, so a mode or id set before it would
    // be lost. It also drops names typed for an earlier case and leaves kind and character
    // unchosen.
    reset();
    mode_ = m;
    shownId_ = shownId;
    explanation_ = startExplanation(m == Mode::Requisition);
    // A new receipt starts with a method already chosen, before any kind is. A requisition keeps
    // the method empty.
    if (m == Mode::Receipt) method_ = Method::Specific;
}

void NewCasePanel::startReceipt(qint64 shownId) {
    start(Mode::Receipt, shownId);
}

void NewCasePanel::startRequisition(qint64 shownId) {
    start(Mode::Requisition, shownId);
}

QString NewCasePanel::idLabel() const {
    return mode_ == Mode::Requisition ? QStringLiteral("รหัสใบเบิกใหม่ ") : QStringLiteral("รหัสใบเสร็จใหม่ ");
}

// Before a kind is chosen this gives the hire caption, since an empty kind is not Purchase.
QString NewCasePanel::newCharacterCaption() const {
    return kind_ == Kind::Purchase ? kCharacterNew : kCharacterMakeNew;
}

void NewCasePanel::chooseKind(Kind k) {
    // A requisition is reached through startRequisition alone. Letting that kind in here would
    // leave the mode at Receipt and make choice() return it together with receipt fields.
    if (mode_ != Mode::Receipt || k == Kind::Requisition) return;
    kind_ = k;
    // Runs for each accepted kind, so a Repair picked under Hire does not survive a switch to
    // Purchase, where repair is disabled.
    character_ = Character::New;
    if (isProcurement(k)) {
        // The method is left as it stands here. After F4 a purchase shows Specific; after F4,
        // Donation and then Hire, it shows General, because Donation has set it.
        charactersShown_ = methodsShown_ = true;
        repairEnabled_ = k == Kind::Hire;
        explanation_ = k == Kind::Purchase ? purchaseExplanation() : hireNewExplanation();
        return;
    }
    // Hidden, and set to their first options: a purchase or hire chosen next shows the first method.
    charactersShown_ = methodsShown_ = false;
    method_ = Method::General;
    explanation_ = k == Kind::Donation ? donationExplanation() : otherExplanation();
}

void NewCasePanel::chooseCharacter(Character c) {
    // The flags start as true, so right after F4 a character can be chosen without a kind.
    // Choosing a kind later overwrites it with New.
    if (!charactersShown() || (c == Character::Repair && !repairEnabled_)) return;
    character_ = c;
    if (c == Character::Repair)
        explanation_ = repairExplanation();
    else
        explanation_ = kind_ == Kind::Purchase ? purchaseExplanation() : hireNewExplanation();
}

void NewCasePanel::chooseMethod(Method m) {
    // Ignored while the methods are hidden, so the General set for a donation or another kind
    // stays until a purchase or hire shows the methods again.
    if (!methodsShown()) return;
    method_ = m;
}

NewCaseChoice NewCasePanel::choice() const {
    // A requisition passes nothing but its kind. A receipt passes both names as typed, whether or
    // not their fields are shown now, and its kind may still be empty.
    if (mode_ == Mode::Requisition) return {Kind::Requisition, {}, {}, {}, {}};
    return {kind_, character_, method_, methodName_, kindName_};
}

} // namespace mrv::cases
