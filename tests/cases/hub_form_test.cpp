// The case hub as the user sees and drives it: its title, lines and colours and the page it opens
// on by kind; the enabled buttons of the board and the fixed buttons by kind, posting state,
// pointed line and the forms that are built; the gates' refusals through the board's keys; the
// pages and their keys; another machine's change seen at the next action; the pointed line, the
// price history and the VAT mode; and its size on a small screen.
#include "cases/forms/fbi101.h"
#include "cases/forms/fbi102.h"
#include "cases/forms/hubboard.h"
#include "catalogue/snapshot.h"
#include "data/lichkout.h"
#include "data/typd12.h"
#include "ui/mastergrid.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include "formsfixture.h"

namespace mrv::test {
namespace {

using namespace cases;

const NewCaseChoice kPurchase{Kind::Purchase, Character::New, Method::Specific, {}, {}};
const NewCaseChoice kHire{Kind::Hire, Character::New, Method::General, {}, {}};
const NewCaseChoice kDonation{Kind::Donation, {}, {}, {}, {}};

// Every form a button of the hub opens.
QStringList hubForms() {
    QStringList forms = {"fbi104", "fbi107",  "fbi108", "fbi109", "fbi110",
                         "ftb108", "fsub101", "ftb101", "fbi111"};
    for (const BoardButton& b : boardButtons())
        if (!forms.contains(b.form)) forms << b.form;
    return forms;
}

class HubFormTest : public CaseFormsTest {
protected:
    // Every form the hub opens stands in, but those named.
    void buildAllBut(const QStringList& missing = {}) {
        for (const QString& f : hubForms())
            if (!missing.contains(f)) standIn(f);
    }
    // A case of the kind with a vendor, and when `lines`, a consumable, a durable and an
    // explanation line; master1 stands on it.
    qint64 newCaseWithLines(const NewCaseChoice& kind, bool lines = true) {
        const qint64 id = newCase(kind);
        if (lines) {
            fullLine(id, 1, kPaperCode, "100.00", "107.00");
            fullLine(id, 2, kPrinterCode, "15000.00", "16050.00");
            explanationLine(id);
            storeCounts(2, 3);
        }
        master1().go(id);
        return id;
    }
    void post(qint64 id) { table(data::master1())->write(id, {{QStringLiteral("trantabian"), true}}); }
    void pressLetter(fbi102& f, char letter) {
        key(&f, Qt::Key(Qt::Key_A + (letter - 'A')), Qt::ControlModifier);
    }
    void expectNotice(const Notice& n) {
        ASSERT_GT(messageCount(), 0u);
        EXPECT_TRUE(isMessage(lastMessage(), {.text = n.text, .title = n.title, .icon = n.icon}));
    }
};

TEST_F(HubFormTest, TitleLinesColoursAndTheFirstPageByKind) {
    start();
    catalogue();
    struct Case {
        const char* what;
        NewCaseChoice kind;
        bool posted;
        const char* line;
        const char* posting;
        QColor colour;
        int page;
    };
    const Case cases[] = {
        {"a purchase", kPurchase, false, "1. จัดซื้อ (ซื้อของใหม่) วิธีเฉพาะเจาะจง", "2. ยังไม่ได้โอนลงทะเบียน",
         QColor(0, 0, 160), 1},
        {"a posted hire", kHire, true, "1. จัดจ้าง (จ้างทำของใหม่) วิธีประกาศเชิญชวนทั่วไป", "2. โอนลงทะเบียนแล้ว",
         QColor(255, 0, 0), 3},
        {"a donation", kDonation, false, "1. สิ่งของบริจาค ", "2. ยังไม่ได้โอนลงทะเบียน", QColor(0, 0, 160), 1},
        {"another kind",
         {Kind::Other, {}, {}, {}, QStringLiteral(" รับโอน ")},
         true,
         "1. อื่นๆ (รับโอน)",
         "2. โอนลงทะเบียนแล้ว",
         QColor(255, 0, 0),
         1},
    };
    qint64 id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        id = newCaseWithLines(c.kind, false);
        if (c.posted) post(id);
        auto f = open<fbi102>();
        EXPECT_EQ(f->windowTitle(),
                  QStringLiteral("[ ปีงบประมาณ 67 ] ทำหลักฐานต่างๆ รหัสใบเสร็จ %1 [ ฟอร์ม Center ]").arg(id));
        EXPECT_EQ(f->kindLine()->text(), QString::fromUtf8(c.line));
        EXPECT_EQ(f->postingLine()->text(), QString::fromUtf8(c.posting));
        EXPECT_EQ(f->postingLine()->palette().color(QPalette::WindowText), c.colour);
        EXPECT_EQ(f->board()->page(), c.page);
        EXPECT_EQ(f->vendorBox()->text(), QStringLiteral("ร้านสมใจการค้า"));
        EXPECT_EQ(f->dateBox()->text(), QStringLiteral("อา 4 กุมภาพันธ์ 2567"));
        EXPECT_EQ(f->priceButton()->text(), QStringLiteral("ราคากลาง 3"));
        EXPECT_EQ(f->priceLabel()->text(), QStringLiteral("ราคามาตรฐาน(หน่วยละ) -> "));
        EXPECT_TRUE(f->vatOnTopChoice()->isChecked());
        EXPECT_FALSE(f->vatOnTopChoice()->isEnabled());
        EXPECT_TRUE(f->grid(kVatOnTop)->isVisible());
        EXPECT_FALSE(f->grid(kVatInside)->isVisible());
        EXPECT_EQ(f->grid(kVatOnTop)->rowCount(), 0);
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(f->pointedBox(i)->text().isEmpty()) << i;
    }
}

TEST_F(HubFormTest, ButtonsEnabledByKindStatePointedLineAndTheFormsBuilt) {
    start();
    catalogue();
    buildAllBut({"f2bj3", "fbi110"}); // two subsystems not built
    const QString notPosted = QStringLiteral("เลือกไม่ได้ เพราะยังไม่โอนลงทะเบียน");
    const QString notDurable = QStringLiteral("เลือกไม่ได้ เพราะรายการ Pointer ชี้ ไม่ใช่ครุภัณฑ์");
    const QString consumable = QStringLiteral("บัญชีวัสดุสิ้นเปลือง (Pointer ชี้) F4");
    const QString durable = QStringLiteral("ทะเบียนครุภัณฑ์ (Pointer ชี้)   F4");

    // Pages 1 to 3 by kind; page 4 always; a form not built keeps its button disabled.
    struct Kinds {
        const char* what;
        NewCaseChoice kind;
        std::array<bool, 4> pages;
    };
    for (const Kinds& k : {Kinds{"a purchase", kPurchase, {true, true, false, true}},
                           Kinds{"a hire", kHire, {false, false, true, true}},
                           Kinds{"a donation", kDonation, {true, true, true, true}}}) {
        SCOPED_TRACE(k.what);
        newCaseWithLines(k.kind);
        auto f = open<fbi102>();
        for (const BoardButton& b : boardButtons()) {
            const bool built = b.form != QStringLiteral("f2bj3");
            EXPECT_EQ(f->board()->button(b)->isEnabled(), k.pages[size_t(b.page - 1)] && built)
                << b.caption.toStdString();
            EXPECT_EQ(f->board()->button(b)->toolTip(), tipText(b.tip));
        }
        EXPECT_FALSE(f->button(HubKey::F6)->isEnabled()); // the allocation use is not built
    }

    // The fixed buttons by the posting state and the pointed line of a purchase.
    struct State {
        const char* what;
        bool posted;
        int row; // of the grid
        bool f2;
        QString f4Caption;
        bool f4, f5;
        QString f4Tip, f5Tip;
    };
    const State states[] = {
        {"consumable, not posted", false, 0, true, consumable, false, false, notPosted, notDurable},
        {"durable, not posted", false, 1, true, durable, false, false, notPosted, notPosted},
        {"explanation line", false, 2, true, consumable, false, false,
         QStringLiteral("เลือกไม่ได้ เพราะรายการ Pointer ชี้ ไม่มีรหัสโอน"),
         QStringLiteral("เลือกไม่ได้ เพราะรายการ Pointer ชี้ ไม่มีรหัสโอน")},
        {"consumable, posted", true, 0, false, consumable, true, false, {}, notDurable},
        {"durable, posted", true, 1, false, durable, true, true, {}, {}},
    };
    const qint64 id = newCaseWithLines(kPurchase);
    auto f = open<fbi102>();
    for (const State& st : states) {
        SCOPED_TRACE(st.what);
        table(data::master1())->write(id, {{QStringLiteral("trantabian"), st.posted}});
        f->refresh(); // the hub shown again
        f->shownGrid()->setCurrentCell(st.row, 0);
        EXPECT_EQ(f->button(HubKey::F2)->isEnabled(), st.f2);
        EXPECT_EQ(f->button(HubKey::F2)->toolTip(),
                  st.f2 ? QString() : QStringLiteral("เลือกไม่ได้ เพราะได้โอนใบเสร็จลงทะเบียนแล้ว"));
        EXPECT_EQ(f->button(HubKey::F4)->text(), st.f4Caption);
        EXPECT_EQ(f->button(HubKey::F4)->isEnabled(), st.f4);
        EXPECT_EQ(f->button(HubKey::F5)->isEnabled(), st.f5);
        EXPECT_EQ(f->button(HubKey::F4)->toolTip(), st.f4Tip);
        EXPECT_EQ(f->button(HubKey::F5)->toolTip(), st.f5Tip);
        for (HubKey k : {HubKey::F3, HubKey::F12, HubKey::F7, HubKey::F8, HubKey::Esc})
            EXPECT_TRUE(f->button(k)->isEnabled()) << f->button(k)->text().toStdString();
    }
    // A disabled button's key does nothing.
    key(f.get(), Qt::Key_F2);
    key(f.get(), Qt::Key_F6);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(HubFormTest, TheGatesRefuseThroughTheBoardWithTheirOwnTexts) {
    start();
    catalogue();
    buildAllBut();
    {
        const qint64 id = newCaseWithLines(kDonation, false);
        auto f = open<fbi102>();
        pressLetter(*f, 'B'); // page 1, 1.2 through gate A
        expectNotice(kNotProcurement);
        EXPECT_EQ(s->dta.text(slot::kFormName), QStringLiteral("f2nob1"));
        key(f.get(), Qt::Key_F5, Qt::ControlModifier); // page 4
        pressLetter(*f, 'A');
        expectNotice(kNotProcurement);
        pressLetter(*f, 'C'); // a requisition slip of a case not posted
        expectNotice(kSlipNotPosted);
        pressLetter(*f, 'E'); // the quotation looks at neither kind nor lines
        EXPECT_EQ(opened, QStringList{QStringLiteral("f2qua1")});
        EXPECT_TRUE(f->isVisible());
        // Posted, the slips open on the case's own slip lines.
        post(id);
        table(data::lichkout())->append({{QStringLiteral("idno"), id + 1}});
        table(data::lichkout())->append({{QStringLiteral("idno"), id}});
        f->refresh();
        pressLetter(*f, 'D');
        EXPECT_EQ(opened.back(), QStringLiteral("f2out2"));
        db::Cursor& slips = s->work()[QStringLiteral("lichkout")];
        EXPECT_EQ(slips.count(), 1);
        EXPECT_EQ(slips.recno(), 2);
    }
    opened.clear();
    openedOn.clear();
    const size_t before = messageCount();
    const qint64 id = newCaseWithLines(kPurchase, false);
    auto f = open<fbi102>();
    pressLetter(*f, 'F'); // 3.1 through gate B: no lines
    expectNotice(kNoLines);
    pressLetter(*f, 'G');
    expectNotice(kNoLines);
    pressLetter(*f, 'A');
    EXPECT_EQ(opened, QStringList{QStringLiteral("f2nob3")});
    EXPECT_EQ(openedOn, std::vector<qint64>{id});
    key(f.get(), Qt::Key_F12);
    expectNotice(kReceiptIncomplete);
    key(f.get(), Qt::Key_F6);
    expectNotice(kReceiptIncomplete);
    EXPECT_EQ(messageCount(), before + 4);
    EXPECT_EQ(opened.size(), 1);

    // Lines and a posting: F4 on a kind without movements, on a durable line; F5 opens the asset.
    fullLine(id, 1, kPaperCode, "100.00", "107.00");
    fullLine(id, 2, kPrinterCode, "15000.00", "16050.00");
    storeCounts(2, 2);
    post(id);
    f->refresh();
    key(f.get(), Qt::Key_F4);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = catalogue::hubNoMovements().text,
                                          .title = QStringLiteral("ยังไม่การรับ/จ่าย"),
                                          .icon = Icon::Stop}));
    f->shownGrid()->setCurrentCell(1, 0);
    key(f.get(), Qt::Key_F4);
    EXPECT_TRUE(
        isMessage(lastMessage(), {.text = QStringLiteral("ทะเบียนครุภัณฑ์ ยกเลิกการใช้งาน ใช้ทะเบียนคุมทรัพย์สินแทน"),
                                  .title = QStringLiteral("ทะเบียนครุภัณฑ์ ยกเลิกการใช้งาน"),
                                  .icon = Icon::Exclamation}));
    key(f.get(), Qt::Key_F5);
    key(f.get(), Qt::Key_F12);
    EXPECT_EQ(opened, (QStringList{"f2nob3", "fsub101", "fbi108"}));
    EXPECT_EQ(s->dta(slot::kAssetMode), db::Value(2));
}

TEST_F(HubFormTest, PagesAndKeys) {
    start();
    catalogue();
    buildAllBut();
    newCaseWithLines(kHire);
    auto f = open<fbi102>();
    ASSERT_EQ(f->board()->page(), 3);
    // Ctrl+F2 .. Ctrl+F6 turn the pages; the advice page is not remembered.
    const Qt::Key pageKeys[] = {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6};
    for (int page = 1; page <= 5; ++page) {
        key(f.get(), pageKeys[page - 1], Qt::ControlModifier);
        EXPECT_EQ(f->board()->page(), page);
        EXPECT_EQ(f->board()->frame()->tabText(page - 1), pageCaption(page));
    }
    EXPECT_EQ(s->dta(slot::kBoardPage), db::Value(4));
    EXPECT_FALSE(f->board()->advice()->text().isEmpty());
    QTest::mouseClick(f->shownGrid()->viewport(), Qt::LeftButton, {},
                      f->shownGrid()->cellRect(1, 3).center());
    EXPECT_EQ(f->board()->page(), 4); // the grid given the focus: back to the last of pages 1 to 4

    // A hire's purchase pages show their buttons disabled, and their keys do nothing.
    key(f.get(), Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(f->board()->page(), 1);
    EXPECT_FALSE(f->board()->button(1, 1)->isEnabled());
    pressLetter(*f, 'A');
    key(f.get(), Qt::Key_F3, Qt::ControlModifier);
    pressLetter(*f, 'K');
    EXPECT_TRUE(opened.isEmpty());
    // Ctrl+K presses the tenth button, Ctrl+J none; an F-key with Alt or Shift does nothing.
    key(f.get(), Qt::Key_F4, Qt::ControlModifier);
    pressLetter(*f, 'J');
    pressLetter(*f, 'K');
    key(f.get(), Qt::Key_F3, Qt::AltModifier);
    key(f.get(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(opened, QStringList{QStringLiteral("f2anu3")});
    key(f.get(), Qt::Key_F3);
    key(f.get(), Qt::Key_F7);
    EXPECT_EQ(opened, (QStringList{"f2anu3", "fbi107", "ftb101"}));
    EXPECT_EQ(s->dta(slot::kCatalogueMode), db::Value(1));
    EXPECT_EQ(f->board()->page(), 3); // back from its forms the hub stays on its page
    key(f.get(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(HubFormTest, AnotherMachinesChangeIsSeenAtTheNextActionAndNothingOfTheHubsOwnIsLost) {
    start();
    catalogue();
    buildAllBut();
    OtherMachine other(in, 2);
    const qint64 id = newCaseWithLines(kPurchase);
    // The receipt editor of this machine adds a line: its own change, no message afterwards.
    standIn(QStringLiteral("fbi104"), [this, id] {
        fullLine(id, 3, kPaperCode, "10.00", "10.70");
        storeCounts(3, 4);
    });
    auto f = open<fbi102>();
    key(f.get(), Qt::Key_F2);
    EXPECT_EQ(f->shownGrid()->rowCount(), 4);
    EXPECT_EQ(messageCount(), 0u);

    key(f.get(), Qt::Key_F5, Qt::ControlModifier);
    f->shownGrid()->setCurrentCell(1, 0);
    const qint64 pointed = f->shownGrid()->currentRecno();
    const QString before = s->dta.text(slot::kFingerprint);
    other.append(QStringLiteral("master2"), kYear,
                 {{QStringLiteral("idno"), id},
                  {QStringLiteral("order"), 4},
                  {QStringLiteral("codeown"), QString::fromLatin1(kPaperCode)},
                  {QStringLiteral("tsum"), Decimal("1000.00")}});
    other.write(QStringLiteral("master1"), kYear, id,
                {{QStringLiteral("order"), 4},
                 {QStringLiteral("orderline"), 5},
                 {QStringLiteral("total"), Decimal("16120.00")},
                 {QStringLiteral("totalvat"), Decimal("1128.40")},
                 {QStringLiteral("totalsum"), Decimal("17248.40")}});
    opened.clear();
    key(f.get(), Qt::Key_F12);
    expectNotice(notices::kCaseChanged);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_NE(s->dta.text(slot::kFingerprint), before);
    EXPECT_EQ(s->dta.text(slot::kFingerprint), storedFingerprint(master1()));
    EXPECT_EQ(f->shownGrid()->rowCount(), 5);
    EXPECT_EQ(f->totalBox(5)->text(), QStringLiteral("17,248.40"));
    EXPECT_EQ(f->board()->page(), 4);
    EXPECT_EQ(f->shownGrid()->currentRecno(), pointed);
    // The same action again goes on.
    key(f.get(), Qt::Key_F12);
    EXPECT_EQ(opened, QStringList{QStringLiteral("fbi109")});
    EXPECT_EQ(messageCount(), 1u);

    // F3 after a change re-runs the opening steps: the kind's first page and the first line.
    other.write(QStringLiteral("master1"), kYear, id, {{QStringLiteral("kidpasee"), kVatInside}});
    key(f.get(), Qt::Key_F3);
    expectNotice(notices::kCaseChanged);
    EXPECT_EQ(f->board()->page(), 1);
    EXPECT_EQ(f->shownGrid(), f->grid(kVatInside));
    EXPECT_EQ(f->shownGrid()->currentRow(), 0);
    EXPECT_TRUE(f->vatInsideChoice()->isChecked());
    EXPECT_EQ(f->totalBox(5)->text(), QStringLiteral("32,335.40")); // total7sum, as stored
}

TEST_F(HubFormTest, ThePointedLineAndItsPriceHistory) {
    start();
    catalogue();
    buildAllBut();
    const qint64 id = newCaseWithLines(kPurchase);
    // The history lists the kind's lines of the year, and gives master2 back to the case.
    standIn(QStringLiteral("fbi111"), [this, id] {
        master2().setFilter(db::Filter::eq(QStringLiteral("codeown"), QString::fromLatin1(kPrinterCode)));
        master2().top();
        master2().setFilter(db::Filter::eq(QStringLiteral("idno"), id));
        master2().top();
    });
    auto f = open<fbi102>();
    MasterGrid* g = f->shownGrid();
    EXPECT_EQ(g->headerText(2), QStringLiteral("รายการ (คลิกขวาดูราคาย้อนหลัง)"));
    EXPECT_EQ(g->headerText(5), QStringLiteral("ไม่รวมภาษี"));
    EXPECT_EQ(f->grid(kVatInside)->headerText(8), QStringLiteral("รวมภาษี"));
    EXPECT_EQ(g->cellText(1, 8), QStringLiteral("30,000.00"));
    struct Row {
        int row;
        std::array<const char*, 6> panel;
    };
    for (const Row& r :
         {Row{1, {"3", "00005", "0000002", "ทะเบียนครุภัณฑ์", "ครุภัณฑ์คอมพิวเตอร์", "เครื่องพิมพ์เลเซอร์"}},
          Row{2, {"", "", "", "", "", ""}},
          Row{0, {"1", "00001", "0000001", "บัญชีวัสดุสิ้นเปลือง", "วัสดุสำนักงาน", "กระดาษ A4 80 แกรม"}}}) {
        g->setCurrentCell(r.row, 0);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(f->pointedBox(i)->text(), QString::fromUtf8(r.panel[size_t(i)])) << r.row << " " << i;
    }
    // A right click on an item, the explanation line's first: it has no history.
    auto rightClick = [g](int row, int column) {
        const QPoint at = g->cellRect(row, column).center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, g->viewport()->mapToGlobal(at));
        QApplication::sendEvent(g->viewport(), &e);
    };
    rightClick(2, 2);
    rightClick(1, 5); // not the item column
    EXPECT_TRUE(opened.isEmpty());
    rightClick(1, 2);
    EXPECT_EQ(opened, QStringList{QStringLiteral("fbi111")});
    EXPECT_EQ(s->dta.text(7), QString::fromLatin1(kPrinterCode));
    EXPECT_EQ(s->dta.text(10), QStringLiteral("0000002") + kPrinter);
    // Back on the same line of the case, the lines of the case only.
    EXPECT_EQ(f->shownGrid()->currentRow(), 1);
    EXPECT_EQ(f->shownGrid()->rowCount(), 3);
    EXPECT_EQ(f->pointedBox(2)->text(), QStringLiteral("0000002"));
}

// The box shows the whole of its text, from its first character: the text fits the room inside it.
::testing::AssertionResult showsWhole(const QLineEdit* box) {
    QStyleOptionFrame o;
    o.initFrom(box);
    o.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, box) : 0;
    const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &o, box).width() -
                     box->textMargins().left() - box->textMargins().right() - 2 * 2; // the box's own margins
    const int needs = box->fontMetrics().horizontalAdvance(box->text());
    if (needs <= room) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << box->text().toStdString() << " needs " << needs << " of " << room;
}

TEST_F(HubFormTest, TheHubAndTheListFitASmallScreen) {
    start();
    catalogue();
    const qint64 id = newCaseWithLines(kPurchase);
    // A telephone number of twelve characters, and the longest receipt number of a book.
    table(data::master1())
        ->write(id, {{QStringLiteral("tel1"), QStringLiteral("043-123-4567")},
                     {QStringLiteral("bookno"), QStringLiteral("1234")},
                     {QStringLiteral("lagti"), QStringLiteral("0012345")}});
    master1().refresh();
    // The frame of the window takes 16 by 48 of the screen.
    fbi102 hub;
    for (const QLineEdit* box : {hub.phoneBox(), hub.bookBox(), hub.numberBox()})
        EXPECT_TRUE(showsWhole(box));
    EXPECT_LE(hub.sizeHint().width() + 16, 1024);
    EXPECT_LE(hub.sizeHint().height() + 48, 600);
    for (MasterGrid* g : {hub.grid(kVatInside), hub.grid(kVatOnTop)})
        EXPECT_GE(g->minimumWidth(), g->horizontalHeader()->length()); // no column out of sight
    fbi101 list;
    EXPECT_LE(list.sizeHint().width() + 16, 1024);
    EXPECT_LE(list.sizeHint().height() + 48, 768);
}

} // namespace
} // namespace mrv::test
