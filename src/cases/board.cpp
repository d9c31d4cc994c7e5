/*
 * Turns constant tables of captions and form names into one list of document buttons, and decides
 * which buttons, pages and function keys may be used for a given case. The list is built once, on
 * the first call of boardButtons(), and key lookup searches it. Apart from that list and constant
 * texts nothing is remembered between calls: each answer follows from the arguments. Enabling a
 * button and letting it through are separate steps: buttonEnabled() looks at the page and the
 * form, while check() looks at the case row and returns a notice when it refuses.
 */
#include "cases/board.h"

#include "core/numtext.h"

namespace mrv::cases {

namespace {

// Position n - 1 holds the key of button n, so the 21 letters just cover the 21 rows of kTwins.
// The captions spell out their key by hand: inserting or moving a row shifts the letters of the
// rows after it, and their ^ texts must be changed to match.
const QString kLetters = QStringLiteral("ABCDEFGHIKLMNOPQRSTUV");

const QString kConsumableCaption = QStringLiteral("บัญชีวัสดุสิ้นเปลือง (Pointer ชี้) F4");
const QString kDurableCaption = QStringLiteral("ทะเบียนครุภัณฑ์ (Pointer ชี้)   F4");

// Whitespace alone counts as blank, so a field padded with spaces is treated like an empty one.
bool blank(const QString& s) {
    return s.trimmed().isEmpty();
}

// A document of pages 1 and 3: the purchase caption and form, the hire caption and form.
struct Twin {
    // Captions are UTF-16 because they hold Thai text; form names are plain Latin and are
    // converted with fromLatin1.
    const char16_t *purchase, *hire;
    // Two names because some documents differ by page: 1.2 opens f2nob1 for a purchase and f2noj1
    // for a hire. Where one form serves both, the name is simply given twice.
    const char *purchaseForm, *hireForm;
    // One gate and one tip serve both pages, so changing them in a row changes the purchase and
    // the hire button together.
    Gate gate;
    Tip tip;
};

// clang-format off
const Twin kTwins[] = {
    {u"1.1 รายงานขอซื้อ ไม่เกิน 5000 บาท ^A", u"1.1 รายงานขอจ้าง ไม่เกิน 5000 บาท ^A", "f2nob3", "f2nob3", Gate::A, Tip::None},
    {u"1.2 รายงานขอซื้อ ไม่เกิน 1 แสนบาท ^B", u"1.2 รายงานขอจ้าง ไม่เกิน 1 แสนบาท ^B", "f2nob1", "f2noj1", Gate::A, Tip::T1},
    {u"1.3 รายงานขอซื้อ เกิน 1 แสน แต่ไม่เกิน 5 แสน ^C", u"1.3 รายงานขอจ้าง เกิน 1 แสนแต่ไม่เกิน 5 แสน ^C", "f2nob2", "f2noj2", Gate::A, Tip::T1},
    {u"2.1 พิมพ์รายการซื้อ แบบที่ 1 ^D", u"2.1 พิมพ์รายการจ้าง แบบที่ 1 ^D", "f2bj1", "f2bj1", Gate::A, Tip::T1},
    {u"2.2 พิมพ์รายการซื้อ แบบที่ 2 ^E", u"2.2 พิมพ์รายการจ้าง แบบที่ 2 ^E", "f2bj2", "f2bj2", Gate::A, Tip::T2},
    {u"3.1 รายละเอียดแนบท้ายรายงานขอซื้อ ^F", u"3.1 รายละเอียดแนบท้ายรายงานขอจ้าง ^F", "f2bj4", "f2bj4", Gate::B, Tip::None},
    // No blank before the key on this one, on both pages.
    {u"3.2 รายละเอียดประกอบตารางแสดงวงเงินราคากลาง^G", u"3.2 รายละเอียดประกอบตารางแสดงวงเงินราคากลาง^G", "f2bj3", "f2bj3", Gate::B, Tip::None},
    {u"4.1 รายงานผลการพิจารณาฯ ซื้อ ห.จนท.เซ็นต์ แบบที่ 1 ^H", u"4.1 รายงานผลการพิจารณาฯ จ้าง ห.จนท.เซ็นต์ แบบที่ 1 ^H", "f2anu1", "f2anu1", Gate::A, Tip::T1},
    {u"4.2 รายงานผลการพิจารณาฯ ซื้อ ผอ.เซ็นต์  แบบที่ 2 ^I", u"4.2 รายงานผลการพิจารณาฯ จ้าง ผอ.เซ็นต์  แบบที่ 2 ^I", "f2anu2", "f2anu2", Gate::A, Tip::T3},
    {u"4.3 รายงานผลการพิจารณาฯ ซื้อ แบบที่ 3 ^K", u"4.3 รายงานผลการพิจารณาฯ จ้าง แบบที่ 3 ^K", "f2anu3", "f2anu3", Gate::A, Tip::None},
    {u"5.1 คำสั่งแต่งตั้งผู้ตรวจรับพัสดุ ^L", u"5.1 คำสั่งแต่งตั้งผู้ตรวจรับพัสดุ ^L", "f2tang", "f2tang", Gate::A, Tip::None},
    {u"5.2 ขออนุมัติแต่งตั้งเจ้าหน้าที่กำหนดรายละเอียดคุณลักษณะเฉพาะพัสดุและจัดทำราคากลาง ^M", u"5.2 ขออนุมัติแต่งตั้งเจ้าหน้าที่กำหนดรายละเอียดคุณลักษณะเฉพาะพัสดุและจัดทำราคากลาง ^M", "f2klang", "f2klang", Gate::A, Tip::None},
    {u"5.3 ขอความเห็นชอบรายละเอียดคุณลักษณะเฉพาะพัสดุและจัดทำราคากลางของงานซื้อ ^N", u"5.3 ขอความเห็นชอบรายละเอียดคุณลักษณะเฉพาะพัสดุและจัดทำราคากลางของงานจ้าง ^N", "f2chop", "f2chop", Gate::A, Tip::None},
    {u"6. ตารางแสดงวงเงินงบประมาณที่ได้รับจัดสรรฯ การจัดซื้อ ที่มิใช่งานก่อสร้าง (แบบ บก.06) ^O", u"6. ตารางแสดงวงเงินงบประมาณที่ได้รับจัดสรรฯ การจัดจ้าง ที่มิใช่งานก่อสร้าง (แบบ บก.06) ^O", "f2bogo06", "f2bogo06", Gate::A, Tip::None},
    {u"7. ประกาศผู้ชนะการเสนอราคาซื้อ ^P", u"7. ประกาศผู้ชนะการเสนอราคาจ้าง ^P", "f2prakad1", "f2prakad1", Gate::A, Tip::T2},
    {u"8. ขอเบิกเงินงบประมาณค่าซื้อ ^Q", u"8. ขอเบิกเงินงบประมาณค่าจ้าง ^Q", "f2song1", "f2song1", Gate::A, Tip::T2},
    {u"9.1 ใบสั่งซื้อ แบบที่ 1 ^R", u"9.1 ใบสั่งจ้าง แบบที่ 1 ^R", "f2buy1", "f2jan1", Gate::A, Tip::T1},
    {u"9.2 ใบสั่งซื้อ แบบที่ 2 ^S", u"9.2 ใบสั่งจ้าง แบบที่ 2 ^S", "f2buy2", "f2jan2", Gate::A, Tip::T2},
    {u"10.1 ใบตรวจรับพัสดุ (ซื้อ) แบบที่ 1 ^T", u"10.1 ใบตรวจรับพัสดุ (จ้าง) แบบที่ 1 ^T", "f2rub1", "f2rubj1", Gate::A, Tip::T1},
    {u"10.2 ใบตรวจรับพัสดุ (ซื้อ) แบบที่ 2 ^U", u"10.2 ใบตรวจรับพัสดุ (จ้าง) แบบที่ 2 ^U", "f2rub2", "f2rubj2", Gate::A, Tip::T2},
    {u"10.3 ใบตรวจรับการจัดซื้อ แบบที่ 3 ^V", u"10.3 ใบตรวจรับการจัดจ้าง แบบที่ 3 ^V", "f2rub3", "f2rub3", Gate::A, Tip::None},
};

struct Single {
    const char16_t* caption;
    const char* form;
    Gate gate;
    Tip tip;
};

// Ten rows, so the last one is button 10 and gets K, not J. The row order is the button order here
// as well.
const Single kSmallPurchase[] = {
    {u"1.รายงานขอซื้อพัสดุและมอบหมายผู้รับผิดชอบจัดซื้อพัสดุ ^A", "f3_1", Gate::A, Tip::T2},
    {u"2.รายละเอียดแนบท้ายบันทึกข้อความ ^B", "f3_2", Gate::A, Tip::T2},
    {u"3.ขออนุมัติเบิกเงินโดยสำรองจ่ายไปก่อน ^C", "f3_3", Gate::A, Tip::T2},
    {u"4.ขออนุม้ติยืมเงิน ^D", "f3_4", Gate::A, Tip::T4},
    {u"5.แบบประมาณการยืมเงิน 1 ^E", "f3_5", Gate::A, Tip::T2},
    {u"6.สัญญาการยืมเงิน ^F", "f3_6", Gate::A, Tip::T4},
    {u"7.ส่งหลักฐานชดใช้เงินยืมราชการ ^G", "f3_7", Gate::A, Tip::T2},
    {u"8.ใบแนบใบสำคัญติดใบเสร็จค่าจัดซื้อพัสดุ ^H", "f3_8", Gate::A, Tip::T2},
    {u"9.รายงานสรุปผลการจัดซื้อพัสดุ ^I", "f3_9", Gate::A, Tip::T2},
    {u"10.รายละเอียดแนบท้ายผลการจัดซื้อพัสดุ ^K", "f3_10", Gate::A, Tip::T2},
};

// The two requisition slips ask only for a posted case, and the last two rows ask nothing of the
// case row; see check().
const Single kBoth[] = {
    {u"11. ขออนุมัติจ่ายเงิน ^A", "f2anujay1", Gate::A, Tip::T5},
    {u"12. ทราบผลและขออนุมัติเบิกจ่าย ^B", "f2sab1", Gate::A, Tip::T5},
    {u"13.1 ใบเบิกพัสดุ แบบ 1 ^C", "f2out1", Gate::Posted, Tip::T5},
    {u"13.2 ใบเบิกพัสดุ แบบ 2 ^D", "f2out2", Gate::Posted, Tip::T5},
    {u"14. ใบเสนอราคา ^E", "f2qua1", Gate::GuardOnly, Tip::T6},
    {u"15. หลักฐานอื่นๆ ^F", "f4other1", Gate::GuardOnly, Tip::T6},
};
// clang-format on

std::vector<BoardButton> build() {
    // The result runs page by page, 21 + 10 + 21 + 6 = 58 buttons, and inside a page in table
    // order.
    std::vector<BoardButton> out;
    int n = 0;
    for (const Twin& t : kTwins) {
        ++n;
        out.push_back(
            {1, n, QString::fromUtf16(t.purchase), QString::fromLatin1(t.purchaseForm), t.gate, t.tip});
    }
    // Numbering starts again on each page, because letter() derives the key from the number on the
    // page.
    n = 0;
    for (const Single& s : kSmallPurchase) {
        ++n;
        out.push_back({2, n, QString::fromUtf16(s.caption), QString::fromLatin1(s.form), s.gate, s.tip});
    }
    n = 0;
    // Second pass over the same table, now taking the hire half, so pages 1 and 3 have the same
    // numbers and letters for matching documents.
    for (const Twin& t : kTwins) {
        ++n;
        out.push_back({3, n, QString::fromUtf16(t.hire), QString::fromLatin1(t.hireForm), t.gate, t.tip});
    }
    n = 0;
    for (const Single& s : kBoth) {
        ++n;
        out.push_back({4, n, QString::fromUtf16(s.caption), QString::fromLatin1(s.form), s.gate, s.tip});
    }
    return out;
}

} // namespace

QString fixedCaption(HubKey k) {
    switch (k) {
    case HubKey::F2:
        return QStringLiteral("แก้ไขใบเสร็จ F2");
    case HubKey::F3:
        return QStringLiteral("พิมพ์ใบเสร็จ F3");
    case HubKey::F12:
        return QStringLiteral("โอนใบเสร็จลงทะเบียน หรือ ถอนใบเสร็จออกจากการลงทะเบียน  F12");
    case HubKey::F6:
        return QStringLiteral("  เงินจัดสรร งาน/โครงการ          F6 ");
    case HubKey::F4:
        return kConsumableCaption;
    case HubKey::F5:
        return QStringLiteral("ทะเบียนทรัพย์สิน(Pointer ชี้)  F5");
    case HubKey::F7:
        return QStringLiteral("ทะเบียน/ประเภท/ชนิด F7");
    case HubKey::F8:
        return QStringLiteral("ทะเบียนคุมทรัพย์สิน F8");
    case HubKey::Esc:
        return QStringLiteral("จบ Esc");
    }
    // Reached only by a value outside the enumerators. Without a default label a compiler can warn
    // when a new key has no caption.
    return {};
}

ButtonState f2State(bool posted) {
    if (posted) return {false, QStringLiteral("เลือกไม่ได้ เพราะได้โอนใบเสร็จลงทะเบียนแล้ว")};
    return {true, {}};
}

// The tests run from the general to the particular: no lines at all, then a line without a code,
// then the first character of the code, and the posting last. For example, a code beginning with 3
// in a case not yet posted gives the durable caption with both keys refused; once posted, both are
// enabled.
F4F5 f4f5State(int orderline, const QString& codeown, bool posted) {
    static const QString notPosted = QStringLiteral("เลือกไม่ได้ เพราะยังไม่โอนลงทะเบียน");
    static const QString noCode = QStringLiteral("เลือกไม่ได้ เพราะรายการ Pointer ชี้ ไม่มีรหัสโอน");
    if (orderline == 0)
        // The F5 text is the system's own, typing slip included.
        return {kConsumableCaption,
                {false, QStringLiteral("เลือกไม่ได้ เพราะยังไม่มีรายการในใบเสร็จ")},
                {false, QStringLiteral("เลือกไม่ได้ เพราะยังไม่มีรายการในใช้เสร็จ")}};
    // The posting state plays no part here: without a code both keys stay refused even in a posted
    // case.
    if (blank(codeown)) return {kConsumableCaption, {false, noCode}, {false, noCode}};
    if (codeown.startsWith(u'3')) {
        if (posted) return {kDurableCaption, {true, {}}, {true, {}}};
        return {kDurableCaption, {false, notPosted}, {false, notPosted}};
    }
    // For a code not beginning with 3, F5 is refused whether posted or not; only F4 still depends
    // on the posting.
    const ButtonState f5{false, QStringLiteral("เลือกไม่ได้ เพราะรายการ Pointer ชี้ ไม่ใช่ครุภัณฑ์")};
    if (posted) return {kConsumableCaption, {true, {}}, f5};
    return {kConsumableCaption, {false, notPosted}, f5};
}

QString f12Form(bool posted) {
    return posted ? QStringLiteral("fbi108") : QStringLiteral("fbi109");
}

QString tipText(Tip t) {
    switch (t) {
    case Tip::None:
        return {};
    case Tip::T1:
        return QStringLiteral("เป็นรายงานของ กระทรวง ที่ส่งไปทุกโรงเรียน");
    case Tip::T2:
        return QStringLiteral("เป็นรายงานของ สพป.");
    case Tip::T3:
        return QStringLiteral("เป็นรายงานของ สพป. และผู้ใช้โปรแกรมแนะนำ");
    case Tip::T4:
        return QStringLiteral("เป็นรายงานของ สพม.");
    case Tip::T5:
        return QStringLiteral("เป็นรายงานที่มาจาก พรบ.35");
    case Tip::T6:
        return QStringLiteral("เป็นรายงานที่จัดทำ เพื่ออำนวยความสะดวก");
    }
    return {};
}

QChar BoardButton::letter() const {
    return number >= 1 && number <= kLetters.size() ? kLetters.at(number - 1) : QChar();
}

// The vector is const and lives until the program ends, so references and the pointers handed out
// by buttonOfKey() stay valid.
const std::vector<BoardButton>& boardButtons() {
    static const std::vector<BoardButton> buttons = build();
    return buttons;
}

// The letter may come in either case, since it is upper-cased before comparing. On page 4, f finds
// button 6, while G finds nothing because the page has six buttons.
const BoardButton* buttonOfKey(int page, QChar letter) {
    for (const BoardButton& b : boardButtons())
        if (b.page == page && b.letter() == letter.toUpper()) return &b;
    return nullptr;
}

QString pageCaption(int page) {
    switch (page) {
    case 1:
        return QStringLiteral("จัดซื้อ ^F2");
    case 2:
        return QStringLiteral("จัดซื้อ ไม่เกิน 50000 บาท ^F3");
    case 3:
        return QStringLiteral("จัดจ้าง ^F4");
    case 4:
        return QStringLiteral("ทั้งจัดซื้อ/จัดจ้าง ^F5");
    case 5:
        return QStringLiteral("คำแนะนำ ^F6");
    }
    return {};
}

QStringList pageLabels(int page) {
    switch (page) {
    case 1:
    case 3:
        return {QStringLiteral("ใช้เม้าส์ชี้ที่ปุ่มคำสั่งต่างๆ"), QStringLiteral("เพื่ออธิบายที่มาของแบบราย-"),
                QStringLiteral("งานต่างๆ")};
    case 2:
        return {QStringLiteral("ใช้เม้าส์ชี้ที่"), QStringLiteral("ปุ่มคำสั่งต่างๆ"), QStringLiteral("เพื่ออธิบายที่มา"),
                QStringLiteral("ของแบบราย-"), QStringLiteral("งานต่างๆ")};
    case 4:
        return {QStringLiteral("อื่นๆ =>   ")};
    }
    return {};
}

bool pageEnabled(int page, const QString& typebj) {
    // The kind may be missing when the text names none. An empty optional differs from every kind,
    // so both comparisons below then come out true and pages 1 to 3 are all enabled.
    const std::optional<Kind> k = kindOfText(typebj);
    if (page == 1 || page == 2) return k != Kind::Hire;
    if (page == 3) return k != Kind::Purchase;
    return true;
}

int firstPage(const QString& typebj) {
    return kindOfText(typebj) == Kind::Hire ? 3 : 1;
}

bool buttonEnabled(const BoardButton& b, const QString& typebj, const FormAvailable& available) {
    // The callback itself is tested first, because calling an empty std::function throws; without
    // one every button is disabled.
    return pageEnabled(b.page, typebj) && available && available(b.form);
}

// Only these two kinds are refused; any other number in the row passes.
std::optional<Notice> gateA(const CaseRow& c) {
    if (c.dyma() == int(Kind::Donation) || c.dyma() == int(Kind::Other)) return kNotProcurement;
    return std::nullopt;
}

std::optional<Notice> gateB(const CaseRow& c) {
    // Gate A speaks first, so a donation without lines is told that it is no procurement, not that
    // its lines are missing.
    if (std::optional<Notice> n = gateA(c)) return n;
    if (c.orderline() == 0) return kNoLines;
    return std::nullopt;
}

std::optional<Notice> check(Gate g, const CaseRow& c) {
    switch (g) {
    case Gate::A:
        return gateA(c);
    case Gate::B:
        return gateB(c);
    case Gate::Posted:
        // Gate A is not applied to this gate: a posted donation passes.
        if (!c.posted()) return kSlipNotPosted;
        return std::nullopt;
    case Gate::GuardOnly:
        return std::nullopt;
    }
    return std::nullopt;
}

// One notice covers all three gaps, so the caller cannot tell which of them is missing.
std::optional<Notice> receiptCheck(const CaseRow& c) {
    if (blank(c.ran()) || blank(c.add1()) || c.orderline() == 0) return kReceiptIncomplete;
    return std::nullopt;
}

QString assetLink(qint64 idno, qint64 lineOrder) {
    return zeroPad(idno, 6) + zeroPad(lineOrder, 5);
}

} // namespace mrv::cases
