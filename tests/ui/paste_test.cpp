// A paste into each kind of line box: line ends and tabs one blank (a trailing one dropped), what no
// stored text keeps dropped, what the box refuses left out as typing it would, the rest cut by the
// box's length; by the keys, by the box's own menu and by a dropped text.
#include "support/keys.h"
#include "support/noncharacters.h"
#include "ui/datebox.h"
#include "ui/moneybox.h"
#include "ui/paste.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace mrv::test {
namespace {

enum class BoxKind { Text, Narrow, Digits, Money, Date, Plain };

const char* kindName(BoxKind k) {
    const char* names[] = {"text", "narrow", "digits", "money", "date", "plain"};
    return names[int(k)];
}

// The box of a kind on a small form, with a second box to leave it for.
struct BoxOnForm {
    explicit BoxOnForm(BoxKind kind) {
        auto* lay = new QVBoxLayout(&form);
        switch (kind) {
        case BoxKind::Text:
        case BoxKind::Narrow:
        case BoxKind::Digits: {
            auto* t = new txtdata(&form);
            t->setMask(QString(kind == BoxKind::Text ? 20 : 10, kind == BoxKind::Digits ? u'9' : u'X'));
            box = t;
            break;
        }
        case BoxKind::Money:
            money = new MoneyBox(true, &form);
            money->setText(QString());
            box = money;
            break;
        case BoxKind::Date:
            date = new DateBox(&form);
            box = date;
            break;
        case BoxKind::Plain: // a grid cell's editor and the forms' own plain boxes
            box = new QLineEdit(&form);
            box->setMaxLength(20);
            break;
        }
        lay->addWidget(box);
        next = new QLineEdit(&form);
        lay->addWidget(next);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        box->setFocus();
        QApplication::processEvents();
    }
    void pasteByKeys(const QString& clip) {
        QGuiApplication::clipboard()->setText(clip);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    void leave() {
        next->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    QWidget form;
    QLineEdit* box = nullptr;
    QLineEdit* next = nullptr;
    MoneyBox* money = nullptr;
    DateBox* date = nullptr;
};

TEST(PasteTest, EachKindOfBoxKeepsWhatItMayHoldOfAPaste) {
    const QString odd = QStringLiteral("ขอน") + QChar(0x01) + QStringLiteral("แก่") + ucs4(0xFDD0) +
                        QStringLiteral("น") + ucs4(0x10FFFF) + QChar(0x7F);
    struct Case {
        BoxKind kind;
        QString clip;
        QString shown; // the box's text after the paste
    };
    const Case cases[] = {
        // What a copied spreadsheet cell gives, in every box that takes text.
        {BoxKind::Text, QStringLiteral("ขอนแก่น\n"), QStringLiteral("ขอนแก่น")},
        {BoxKind::Narrow, QStringLiteral("ขอนแก่น\r\n"), QStringLiteral("ขอนแก่น")},
        {BoxKind::Plain, QStringLiteral("ขอนแก่น\n"), QStringLiteral("ขอนแก่น")},
        // Line ends and tabs inside: one blank each run.
        {BoxKind::Text, QStringLiteral("ขอนแก่น\r\nเมือง"), QStringLiteral("ขอนแก่น เมือง")},
        {BoxKind::Text, QStringLiteral("ก\tข\t\tค\r\n\r\n"), QStringLiteral("ก ข ค")},
        {BoxKind::Plain, QStringLiteral("\tก\rข\n"), QStringLiteral(" ก ข")},
        // Controls and noncharacters dropped, as a stored text drops them.
        {BoxKind::Text, odd, QStringLiteral("ขอนแก่น")},
        {BoxKind::Plain, odd, QStringLiteral("ขอนแก่น")},
        // A character outside the code page: refused where typing refuses it, kept where typing keeps it.
        {BoxKind::Text, QStringLiteral("ขอนแก่น😀!"), QStringLiteral("ขอนแก่น!")},
        {BoxKind::Plain, QStringLiteral("ขอนแก่น😀"), QStringLiteral("ขอนแก่น😀")},
        // The length cuts what is left, after the line ends went.
        {BoxKind::Narrow, QStringLiteral("ขอนแก่น\nเมืองพล"), QStringLiteral("ขอนแก่น เม")},
        {BoxKind::Plain, QString(30, u'ก') + u'\n', QString(20, u'ก')},
        // Numbers as a sheet's cells give them; what a digits box refuses is left out.
        {BoxKind::Digits, QStringLiteral("0812345678\n"), QStringLiteral("0812345678")},
        {BoxKind::Digits, QStringLiteral("081-234-5678\r\n"), QStringLiteral("0812345678")},
        {BoxKind::Digits, QStringLiteral("123456789012345"), QStringLiteral("1234567890")},
        {BoxKind::Money, QStringLiteral("1,234.50\r\n"), QStringLiteral("1,234.50")},
        {BoxKind::Money, QStringLiteral("\t1234.5\t"), QStringLiteral(" 1234.5")},
        {BoxKind::Date, QStringLiteral("04/02/2567\n"), QStringLiteral("04/02/2567")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kindName(c.kind)) + " " + c.clip.toStdString());
        BoxOnForm f(c.kind);
        f.pasteByKeys(c.clip);
        EXPECT_EQ(f.box->text(), c.shown);
        if (c.kind != BoxKind::Date) {
            EXPECT_TRUE(f.box->isModified()); // a user's edit, as typing is
        }
    }
}

TEST(PasteTest, AmountsAndDatesPastedAreTakenAsTypedOnesWhenTheBoxIsLeft) {
    BoxOnForm money(BoxKind::Money);
    std::vector<Decimal> edited;
    QObject::connect(money.money, &MoneyBox::amountEdited,
                     [&edited](const Decimal&, const Decimal& now) { edited.push_back(now); });
    money.pasteByKeys(QStringLiteral("1,234.50\n"));
    money.leave();
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited[0], Decimal("1234.50"));

    BoxOnForm date(BoxKind::Date);
    std::vector<QDate> entered;
    QObject::connect(date.date, &DateBox::dateEntered, [&entered](const QDate& d) { entered.push_back(d); });
    date.box->selectAll();
    date.pasteByKeys(QStringLiteral("04/02/2567\r\n"));
    date.leave();
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0], QDate(2024, 2, 4));
}

TEST(PasteTest, APasteGoesInAtTheCursorOverTheSelectionAndTheRoomLeftCutsIt) {
    BoxOnForm f(BoxKind::Narrow);
    typeText(f.box, QStringLiteral("บ้านนา"));    // 6 of its 10 characters
    f.box->setCursorPosition(4);                 // "บ้าน|นา"
    f.pasteByKeys(QStringLiteral("\tหนองบัว\n")); // room for 4: a blank and "หนอ"
    EXPECT_EQ(f.box->text(), QStringLiteral("บ้าน หนอนา"));
    f.box->setSelection(4, 4);
    f.pasteByKeys(QStringLiteral("\n"));
    EXPECT_EQ(f.box->text(), QStringLiteral("บ้านนา")); // the selection gave way to nothing
}

TEST(PasteTest, TheBoxsMenuAndADroppedTextPasteByTheSameRule) {
    BoxOnForm f(BoxKind::Text);
    QGuiApplication::clipboard()->setText(QStringLiteral("ขอนแก่น\r\n"));
    QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(5, 5), f.box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(f.box, &menuAsked);
    QMenu* menu = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menu = m;
    ASSERT_TRUE(menu);
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().section(u'\t', 0, 0) == QCoreApplication::translate("QLineEdit", "&Paste")) paste = a;
    ASSERT_TRUE(paste);
    paste->trigger();
    menu->close();
    EXPECT_EQ(f.box->text(), QStringLiteral("ขอนแก่น"));

    BoxOnForm dropped(BoxKind::Text);
    QMimeData text;
    text.setText(QStringLiteral("หนองบัว\n"));
    // As a drag from another program ends: the box takes the drag as it enters, then the drop.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dropped.box, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dropped.box, &drop);
    EXPECT_EQ(dropped.box->text(), QStringLiteral("หนองบัว"));
}

TEST(PasteTest, TheLineOfAPaste) {
    EXPECT_EQ(pastedLine(QStringLiteral("ก\r\nข\r\n")), QStringLiteral("ก ข"));
    EXPECT_EQ(pastedLine(QStringLiteral("ก \n")), QStringLiteral("ก ")); // the paste's own blank stays
    EXPECT_EQ(pastedLine(QStringLiteral("ก\n") + QChar(0x02) + QStringLiteral("\nข")), QStringLiteral("ก ข"));
    for (char32_t u : noncharacters())
        EXPECT_EQ(pastedLine(QStringLiteral("ก") + ucs4(u)), QStringLiteral("ก")) << hex(u);
}

} // namespace
} // namespace mrv::test
