// Help: only http and https pages are opened, manuals by their full path in the program folder, the
// help question's three answers, the explanation chains, the Thai-display picture and the about box
// with its five pages, F2 to F6, Esc, and the toolbar off while it is open.
#include "core/help.h"
#include "ui/fmprog.h"
#include "ui/fthai.h"

#include "ui/pageframe.h"
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "menu_fixture.h"

namespace mrv::test {
namespace {

// Runs the help calls and two dialogs against a scripted desktop, which takes its answers from a
// list and records the message boxes and the opened addresses for the tests to compare. The
// fixture gives each test a temporary program folder with its own settings file and stub manuals,
// so expected paths come from the same helper that wrote the files. Tests clear the recorded lists
// between calls, since they otherwise keep growing. The dialogs run a modal loop, so their key
// presses and clicks are queued on a zero timer before exec() and run inside it.
const QString kHome = QStringLiteral("https://www.example.ac.th/");
const QString kLessons = QStringLiteral("http://lessons.example.ac.th/vdo");
// The three addresses differ from one another, so a call that reads the wrong setting shows up as
// a wrong URL.
const QString kEditionLessons = QStringLiteral("https://lessons.example.ac.th/v404");
const QString kLabel = QStringLiteral("เว็บไซต์ผู้พัฒนา");

class HelpTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running. The manuals folder must be made
    // before the stubs are written, because QFile creates a file but not its missing parent
    // folder.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        s->programFolder = tmp.path();
        setWeb(kHome, kLessons, kEditionLessons);
        QDir().mkpath(QDir(tmp.path()).filePath(QStringLiteral("manuals")));
        for (const char* f : {"readme.pdf", "Lan.pdf", "Age.pdf", "Register.pdf", "Printer.pdf"})
            putManual(QString::fromLatin1(f));
    }
    // Writes all the web settings anew; sync() puts them on disk before the function returns. A
    // test may call it again halfway, and then relies on the next help call seeing the new
    // addresses.
    void setWeb(const QString& home, const QString& lessons, const QString& edition) {
        QSettings ini(QDir(tmp.path()).filePath(QStringLiteral("marovin.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("web/home"), home);
        ini.setValue(QStringLiteral("web/home_label"), kLabel);
        ini.setValue(QStringLiteral("web/lessons"), lessons);
        ini.setValue(QStringLiteral("web/edition_lessons"), edition);
        ini.sync();
    }
    QString manual(const QString& name) const {
        return QDir(tmp.path()).absoluteFilePath(QStringLiteral("manuals/") + name);
    }
    // The assertion returns from this helper alone: the caller goes on, though the test is still
    // marked as failed. The stub holds just a PDF header, as the tests compare paths and do not
    // read the contents.
    void putManual(const QString& name) {
        QFile f(manual(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    // Returned by reference, so that clearing the result clears the desktop's own record.
    std::vector<QUrl>& opened() { return s.desktop.shell.opened; }
    std::vector<Message>& shown() { return s.desktop.messages.shown; }

    // Declared before the session, so it is destroyed after it: the folder still exists while the
    // session is being torn down.
    QTemporaryDir tmp;
    TestSession s;
};

TEST(WebAddressTest, OnlyHttpAndHttpsAddressesWithAHost) {
    const struct {
        const char* address;
        bool web;
    } cases[] = {
        {"https://www.example.ac.th/", true},
        {"http://example.ac.th/vdo?id=3", true},
        {"HTTPS://EXAMPLE.AC.TH", true},
        {"  https://example.ac.th  ", true},
        {"", false},
        {"https://", false},
        {"www.example.ac.th", false},
        {"file:///C:/Windows/System32/cmd.exe", false},
        {"ftp://example.ac.th/x", false},
        {"javascript:alert(1)", false},
        {"C:\\MRV404\\readme.pdf", false},
        {"\\\\SERVER\\D\\setup.exe", false},
        {"mailto:admin@example.ac.th", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isWebAddress(QString::fromUtf8(c.address)), c.web) << c.address;
}

TEST_F(HelpTest, TheHelpQuestionsThreeAnswers) {
    // The caption for No comes from the web/home_label setting, and the two blanks at the end
    // belong to the expected text.
    const QString question =
        QStringLiteral("[ Yes = คู่มือการใช้งาน ] [ No = ") + kLabel + QStringLiteral(" ] [ Cancel = VDO]  ");
    // Yes gives two boxes, the question and then the page to turn to in the manual; No and Cancel
    // give the question alone and go straight to their web page.
    const struct {
        Answer answer;
        QUrl opened;
        size_t boxes;
    } cases[] = {
        {Answer::Yes, QUrl::fromLocalFile(manual(QStringLiteral("readme.pdf"))), 2},
        {Answer::No, QUrl(kHome), 1},
        {Answer::Cancel, QUrl(kEditionLessons), 1}, // also what Esc answers
    };
    for (const auto& c : cases) {
        shown().clear();
        opened().clear();
        s.desktop.messages.answers = {c.answer};
        hw(QStringLiteral("42 หรือ 2-4"), QStringLiteral("กำหนด ชื่อ-รหัสผ่าน-สิทธิการใช้"));
        // Fatal on a wrong count, because the lines below index into the list.
        ASSERT_EQ(shown().size(), c.boxes);
        EXPECT_EQ(shown()[0].text, question);
        EXPECT_EQ(shown()[0].title, QStringLiteral("เลือกความช่วยเหลือ"));
        EXPECT_EQ(shown()[0].icon, Icon::Question);
        EXPECT_EQ(shown()[0].buttons, Buttons::YesNoCancel);
        if (c.boxes == 2) {
            EXPECT_EQ(shown()[1].text,
                      QStringLiteral("[ Ctrl+Shift+N = หน้า = 42 หรือ 2-4 ] กำหนด ชื่อ-รหัสผ่าน-สิทธิการใช้"));
        }
        // Comparing the whole list also proves that nothing else was opened beside the expected
        // address.
        EXPECT_EQ(opened(), std::vector<QUrl>{c.opened});
    }
}

TEST_F(HelpTest, ManualAtAPageTellsTheKeysFirstThenOpensTheManualByItsFullPath) {
    // The same page message as after Yes, reached without the question, hence one box. The first
    // argument lands after "หน้า =" and the second follows the bracket.
    hw3(QStringLiteral("1"), QStringLiteral("คู่มือการใช้งาน"));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, QStringLiteral("[ Ctrl+Shift+N = หน้า = 1 ] คู่มือการใช้งาน"));
    EXPECT_EQ(shown()[0].title, QStringLiteral("คู่มือ"));
    EXPECT_EQ(shown()[0].icon, Icon::Exclamation);
    EXPECT_EQ(shown()[0].buttons, Buttons::Ok);
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_TRUE(opened()[0].isLocalFile());
    EXPECT_EQ(opened()[0].toLocalFile(), manual(QStringLiteral("readme.pdf")));
    // A relative path would be resolved against the process's current folder, which need not be
    // the program folder.
    EXPECT_TRUE(QDir::isAbsolutePath(opened()[0].toLocalFile()));
}

TEST_F(HelpTest, EachManualByItsNameAMissingOneOpensNothingAndSaysNothing) {
    const struct {
        void (*open)();
        const char* file;
    } cases[] = {{hw4, "Lan.pdf"}, {hw5, "Age.pdf"}, {hw6, "Register.pdf"}, {hw7, "Printer.pdf"}};
    for (const auto& c : cases) {
        opened().clear();
        c.open();
        EXPECT_EQ(opened(), std::vector<QUrl>{QUrl::fromLocalFile(manual(QString::fromLatin1(c.file)))})
            << c.file;
        // The removal is asserted because the second call proves something just when the file is
        // really gone. Each row has its own file, so later rows still find theirs.
        ASSERT_TRUE(QFile::remove(manual(QString::fromLatin1(c.file))));
        opened().clear();
        c.open();
        EXPECT_TRUE(opened().empty()) << c.file;
    }
    // The boxes are not cleared in the loop, so this covers all eight calls, with the manual
    // present and with it missing.
    EXPECT_TRUE(shown().empty());
}

TEST_F(HelpTest, WebPagesOpenAsSetAndAnAddressThatIsNoWebPageOpensNothing) {
    hw1();
    hw2();
    EXPECT_EQ(opened(), (std::vector<QUrl>{QUrl(kHome), QUrl(kLessons)}));

    // One unusable address for each setting: a local file, a script and a network path.
    setWeb(QStringLiteral("file:///etc/passwd"), QStringLiteral("javascript:alert(1)"),
           QStringLiteral("\\\\SERVER\\D\\setup.exe"));
    opened().clear();
    hw1();
    hw2();
    // The answers are used up in order: the first question gets No and tries the home page, the
    // second gets Cancel and tries the edition's lessons. With hw1 and hw2 before them, every one
    // of the three settings is tried.
    s.desktop.messages.answers = {Answer::No, Answer::Cancel};
    hw(QStringLiteral("1"), QStringLiteral("คู่มือการใช้งาน"));
    hw(QStringLiteral("1"), QStringLiteral("คู่มือการใช้งาน"));
    EXPECT_TRUE(opened().empty());
}

TEST_F(HelpTest, ExplanationChains) {
    const struct {
        void (*run)();
        int boxes;
        bool titled; // the reference-price boxes carry their titles; the others none, their texts five blanks
                     // in
    } cases[] = {{rakaklang, 6, true}, {codeown, 7, false}, {formcenter, 5, false}, {P_namebu, 3, false}};
    for (const auto& c : cases) {
        shown().clear();
        c.run();
        ASSERT_EQ(int(shown().size()), c.boxes);
        for (int i = 0; i < c.boxes; ++i) {
            const Message& m = shown()[size_t(i)];
            EXPECT_EQ(m.icon, Icon::Exclamation);
            EXPECT_EQ(m.buttons, Buttons::Ok);
            if (c.titled) {
                // The index starts at 0 and the titles at 1, so the six boxes run from "ราคากลาง
                // 1" to "ราคากลาง 6".
                EXPECT_EQ(m.title, QStringLiteral("ราคากลาง %1").arg(i + 1));
            } else {
                EXPECT_EQ(m.title, QString());
                EXPECT_TRUE(m.text.startsWith(QString(5, QLatin1Char(' '))));
                // Together with the line above this means exactly five blanks: the character at
                // index 5 is the first of the text.
                EXPECT_NE(m.text.at(5), QLatin1Char(' '));
            }
        }
    }
    // Run again because the loop left the boxes of its last row in the list. Indexes 0, 4 and 5
    // below are the boxes titled 1, 5 and 6.
    shown().clear();
    rakaklang();
    EXPECT_EQ(shown()[0].text, QStringLiteral("ราคาที่ได้จากการคำนวณ ตามหลักเกณฑ์ที่คณะกรรมการราคากลางกำหนด"));
    EXPECT_EQ(shown()[4].text, QStringLiteral("ราคาที่เคยซื้อหรือจ้างครั้งหลังสุดภายในระยะเวลา 2 ปีงบประมาณ"));
    EXPECT_EQ(shown()[5].text, QStringLiteral("ราคาอื่นตามหลักเกณฑ์ วิธีการ หรือแนวทางปฏิบัติของหน่วยงานของรัฐ"));
}

TEST_F(HelpTest, ThaiDisplayPictureClosesWithItsButtonOrEsc) {
    for (bool byEsc : {false, true}) {
        fthai f;
        EXPECT_EQ(f.windowTitle(), QString());
        EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(f.endButton()->text(), QStringLiteral("จบ Esc"));
        bool shownWhenPressed = false;
        // Must be queued before exec(), which does not return until the dialog closes. Visibility
        // is noted before the key or click, since afterwards the dialog is already hidden.
        QTimer::singleShot(0, [&] {
            shownWhenPressed = f.isVisible();
            if (byEsc)
                QTest::keyClick(&f, Qt::Key_Escape);
            else
                f.endButton()->click();
        });
        f.exec();
        EXPECT_TRUE(shownWhenPressed);
        EXPECT_FALSE(f.isVisible());
    }
}

TEST(AboutBoxHistoryTest, VersionsOnTheirPagesWithTheirHeadings) {
    // Starts at page 2, as page 1 carries no history. A new version must be added here under its
    // page, in the order of the history.
    const std::vector<std::pair<int, QStringList>> pages = {
        {2, {"V4.00.1"}},
        {3, {"V4.00.2", "V4.00.3", "V4.00.4", "V4.00.5", "V4.00.6", "V4.00.7"}},
        {4, {"V4.00.8", "V4.00.9", "V4.01", "V4.02", "V4.02.1", "V4.02.2"}},
        {5, {"V4.02.3", "V4.02.4", "V4.03", "V4.04", "V4.04.1"}},
    };
    QStringList all;
    for (const auto& [page, versions] : pages) {
        QStringList onPage;
        for (const VersionStep& v : versionHistory())
            if (v.page == page) onPage << v.version;
        EXPECT_EQ(onPage, versions) << page;
        all += versions;
    }
    QStringList inOrder;
    for (const VersionStep& v : versionHistory())
        inOrder << v.version;
    // The per-page checks would miss an entry put on another page or out of order; the 18 versions
    // joined page by page must equal the whole history.
    EXPECT_EQ(inOrder, all);

    // A third part in the number makes a small revision counted by that part, so V4.00.3 is small
    // revision 3. With two parts it is a large one counted by the second, so V4.01 is large
    // revision 1.
    EXPECT_EQ(versionHeading(QStringLiteral("V4.00.3")), QStringLiteral("V4.00.3  ปรับโปรแกรมเล็กน้อยครั้งที่ 3"));
    EXPECT_EQ(versionHeading(QStringLiteral("V4.01")), QStringLiteral("V4.01  ปรับโปรแกรมใหญ่ ครั้งที่ 1"));
    EXPECT_EQ(versionHeading(QStringLiteral("V4.02.1")), QStringLiteral("V4.02.1  ปรับโปรแกรมเล็กน้อยครั้งที่ 1"));

    const QString eight(8, QLatin1Char(' '));
    for (const VersionStep& v : versionHistory()) {
        const QStringList lines = versionText(v).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // One line for the heading and one for each change, blank lines skipped; a change text
        // with a line break of its own would fail here.
        ASSERT_EQ(lines.size(), v.changes.size() + 1) << v.version.toStdString();
        EXPECT_EQ(lines[0], versionHeading(v.version));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            EXPECT_TRUE(lines[i].startsWith(eight)) << v.version.toStdString();
            // Changes are numbered when there are several: line i then starts with "i." after its
            // indent of eight. For a version with a single change both sides must be false, so a
            // lone "1." fails.
            EXPECT_EQ(lines[i].mid(8).startsWith(QStringLiteral("%1.").arg(i)), v.changes.size() > 1)
                << v.version.toStdString();
        }
    }
}

// Adds nothing to the menu fixture; it gives the about box tests a suite name of their own.
class AboutBoxTest : public MenuTest {};

TEST_F(AboutBoxTest, FivePagesByF2ToF6EscClosesAndTheToolbarWorksAgain) {
    start();
    QMainWindow window;
    setToolbarWindow(&window);
    showtool(true);

    fmprog box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("เกี่ยวกับ Marovin พรบ.60"));
    EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(box.okButton()->text(), QStringLiteral("ตกลง  Esc"));
    ASSERT_EQ(box.pages()->count(), 5);
    const QStringList captions{QStringLiteral("การปรับเวอร์ชั่น  F3"), QStringLiteral("ปรับเวอร์ชั่น F4"),
                               QStringLiteral("ปรับเวอร์ชั่น F5"), QStringLiteral("ปรับเวอร์ชั่น F6")};
    // Tabs count from 0 while pageText() and sample() count from 1, so tab 1 is page 2 and takes
    // the first caption.
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(box.pages()->tabText(i), captions[i - 1]);
    EXPECT_TRUE(box.pages()->tabText(0).endsWith(QStringLiteral("F2")));

    // Page 1: the name and version, the key to the data boxes' colours.
    EXPECT_EQ(box.sample(1)->text(), QStringLiteral("อักษรสีแดง/พื้นสีขาว แก้ไขส่งค่าพิมพ์ ไม่บันทึกจัดเก็บ"));
    EXPECT_EQ(box.sample(2)->text(), QStringLiteral("อักษรน้ำเงิน/พื้นสีขาว แก้ไขส่งค่าพิมพ์ บันทึกจัดเก็บด้วย"));
    EXPECT_EQ(box.sample(3)->text(), QStringLiteral("อักษรน้ำเงิน/พื้นสีเทา Linkค่ามา แก้ไขไม่ได้"));
    EXPECT_TRUE(box.sample(3)->isReadOnly());
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(box.sample(n)->focusPolicy() & Qt::TabFocus) << n;
    // Page 2: why and how versions change, then the first history entry.
    const QString page2 = box.pageText(2)->toPlainText();
    for (const char* heading :
         {"ทำไมต้องปรับเวอร์ชั่นโปรแกรม", "เลขเวอร์ชั่นโปรแกรมเป็นอย่างไร", "ผู้ใช้โปรแกรมปรับเวอร์ชั่นอย่างไร"})
        EXPECT_TRUE(page2.contains(QString::fromUtf8(heading))) << heading;
    // The steps numbered 1 to 3 under their indent, no placeholder left anywhere.
    const QString eight(8, QLatin1Char(' '));
    EXPECT_TRUE(page2.contains(eight + QStringLiteral("1. สำรองข้อมูลด้วยโปรแกรมเวอร์ชั่นเดิม\n") + eight +
                               QStringLiteral("2. ติดตั้งโปรแกรมเวอร์ชั่นใหม่\n") + eight +
                               QStringLiteral("3. เรียกใช้ข้อมูลสำรองด้วยโปรแกรมเวอร์ชั่นใหม่\n")))
        << page2.toStdString();
    EXPECT_TRUE(
        page2.startsWith(QStringLiteral("ทำไมต้องปรับเวอร์ชั่นโปรแกรม\n") + eight + QStringLiteral("โปรแกรมต้อง")));
    // A percent sign left in the text would be an unfilled argument, so the page texts cannot hold
    // a literal one either.
    for (int page = 2; page <= 5; ++page)
        EXPECT_FALSE(box.pageText(page)->toPlainText().contains(QLatin1Char('%'))) << page;
    // Page 2 holds a single history entry, the oldest. Both sides are trimmed so that line breaks
    // at the end do not count.
    EXPECT_TRUE(page2.trimmed().endsWith(versionText(versionHistory().front()).trimmed()));
    EXPECT_TRUE(box.pageText(5)->toPlainText().contains(QStringLiteral("V4.04.1  ปรับโปรแกรมเล็กน้อยครั้งที่ 1")));

    std::vector<int> pagesShown;
    bool toolbarOffMeanwhile = false, manualOnMeanwhile = false;
    QTimer::singleShot(0, [&] {
        toolbarOffMeanwhile = !tool()->button(1)->isEnabled() && !tool()->button(22)->isEnabled();
        manualOnMeanwhile = tool()->button(24)->isEnabled();
        // The keys jump about, so each press has to change the page and a key that merely turned
        // to the next one would fail: F4, F6, F3, F5, F2 give pages 3, 5, 2, 4, 1.
        for (Qt::Key k : {Qt::Key_F4, Qt::Key_F6, Qt::Key_F3, Qt::Key_F5, Qt::Key_F2}) {
            QTest::keyClick(&box, k);
            pagesShown.push_back(box.pages()->currentPage() + 1);
        }
        // Pressed from page 1, where a working F4 would lead to page 3; the page must stay 1.
        QTest::keyClick(&box, Qt::Key_F4, Qt::ShiftModifier); // a key with Shift does nothing
        pagesShown.push_back(box.pages()->currentPage() + 1);
        // Has to come last: it ends exec(), and without it the test would hang in the modal loop.
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    box.exec();
    EXPECT_EQ(pagesShown, (std::vector<int>{3, 5, 2, 4, 1, 1}));
    EXPECT_TRUE(toolbarOffMeanwhile);
    EXPECT_TRUE(manualOnMeanwhile);
    EXPECT_FALSE(box.isVisible());
    // The toolbar works again: button 1 moves it.
    ASSERT_TRUE(tool()->button(1)->isEnabled());
    // A click on a disabled button does nothing, so the toolbar arriving at the left side shows
    // that the button acts again and is not merely drawn as enabled.
    tool()->button(1)->click();
    EXPECT_EQ(window.toolBarArea(tool()), Qt::LeftToolBarArea);
}

} // namespace
} // namespace mrv::test
