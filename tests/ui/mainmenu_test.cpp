// The main menu: its pads, bars, keys and separators, the bars of entries without a form, the bars
// skipped while an entry runs, and bars that run their codes through the dispatcher.
#include "core/dispatcher.h"
#include "ui/mainmenu.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QSettings>
#include <QTest>

#include "menu_fixture.h"

namespace mrv::test {
namespace {

class MainMenuTest : public MenuTest {
protected:
    // The settings are written and synced to disk before start(). The home address and its label
    // are both set, so the first test can show that the address wins as caption; the lessons
    // address has a scheme other than http or https, so its entry must come out disabled.
    void SetUp() override {
        MenuTest::SetUp();
        QSettings ini(QDir(in.program).filePath(QStringLiteral("marovin.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("web/home"), QStringLiteral("https://www.example.ac.th/"));
        ini.setValue(QStringLiteral("web/home_label"), QStringLiteral("เว็บไซต์ผู้พัฒนา"));
        ini.setValue(QStringLiteral("web/lessons"), QStringLiteral("javascript:alert(1)"));
        ini.sync();
        start();
        // Both hooks are replaced after start(), so these versions, which just answer true, are
        // the ones in force while a test runs.
        appHooks().fmenupa = [] { return true; };
        appHooks().chooseYear = [] { return true; };
    }
    // The order matters: the menu is removed while its window still exists, and the window goes
    // before the base fixture is torn down.
    void TearDown() override {
        removeMainMenu();
        // No event loop runs between tests, so objects given to deleteLater() would linger; asking
        // for DeferredDelete by name deletes them now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.reset();
        MenuTest::TearDown();
    }
    // May be called repeatedly in one test: the assignment destroys the former window, so pointers
    // to the former menu's actions must not be kept across calls.
    MainMenu& install() {
        window = std::make_unique<QMainWindow>();
        installMainMenu(*window);
        return *mainMenu();
    }
    // Turns a menu into one line per action, so that a whole pad is compared at once, order
    // included. A sub-menu is marked with " >" but not entered, which is why assetMenu() is listed
    // by itself.
    static QStringList listing(const QMenu* m) {
        QStringList out;
        for (const QAction* a : m->actions()) {
            if (a->isSeparator()) {
                out << QStringLiteral("—");
                continue;
            }
            QString t = a->text();
            if (a->menu()) t += QStringLiteral(" >");
            // PortableText gives the same key names on every platform and in every language, as in
            // "[Alt+F2]".
            if (!a->shortcut().isEmpty())
                t += QStringLiteral(" [") + a->shortcut().toString(QKeySequence::PortableText) +
                     QLatin1Char(']');
            out << t;
        }
        return out;
    }
    // Looks a bar up by its exact caption in UTF-8. Callers use the result without a null check,
    // so the caption must be one the menu holds.
    QAction* bar(const char* caption) { return mainMenu()->bar(QString::fromUtf8(caption)); }

    std::unique_ptr<QMainWindow> window;
};

TEST_F(MainMenuTest, PadsBarsKeysAndSeparators) {
    MainMenu& m = install();
    QStringList pads;
    for (const QAction* a : window->menuBar()->actions())
        pads << a->text();
    EXPECT_EQ(pads,
              (QStringList{"จัดการระบบ", "ทะเบียนและจัดซื้อ/จัดจ้าง", "ตรวจสอบพัสดุประจำปี", "แสดง/พิมพ์", "วิธีใช้"}));
    EXPECT_EQ(listing(m.pad(0)), (QStringList{"การทำงานแบบหลายเครื่องพร้อมกัน",
                                              "—",
                                              "แสดง ผู้ใช้งานและระบบการทำงาน [Alt+F2]",
                                              "—",
                                              "กำหนด ชื่อ-รหัสผ่าน-สิทธิการใช้",
                                              "เปลี่ยน ชื่อ-รหัสผ่าน",
                                              "กำหนด เครื่องพิมพ์",
                                              "—",
                                              "กำหนด สังกัด/ที่อยู่ [Alt+F3]",
                                              "กำหนด เจ้าหน้าที่ [Alt+F5]",
                                              "กำหนด หน่วยงาน [Alt+F6]",
                                              "กำหนด ปีการศึกษา/ภาษี",
                                              "กำหนด ชื่อเงินจัดสรร",
                                              "กำหนด เงินจัดสรรให้หน่วยงาน",
                                              "กำหนด บุคลากร [Alt+F7]",
                                              "กำหนด บริษัท/ห้าง/ร้าน ซื้อ-จ้าง ประจำ [Alt+F8]",
                                              "—",
                                              "กำหนด สินค้า/บาร์โค้ด [Alt+F9]",
                                              "—",
                                              "กำหนด ตราโรงเรียน",
                                              "กำหนด ภาพพื้นจอภาพ [Alt+F11]",
                                              "—",
                                              "กระชับข้อมูล/เรียงลำดับใหม่",
                                              "—",
                                              "สำรองข้อมูล [Alt+F12]",
                                              "—",
                                              "เรียกใช้ข้อมูลสำรอง",
                                              "—",
                                              "เริ่มต้นโปรแกรมใหม่ (บางปีงบประมาณ)",
                                              "—",
                                              "เริ่มต้นโปรแกรมใหม่ (ทุกปีงบประมาณ)",
                                              "—",
                                              "จบการทำงาน [Alt+F4]"}));
    EXPECT_EQ(listing(m.pad(1)),
              (QStringList{"ทะเบียน/ประเภท/ชนิด [Alt+A]", "—", "ทะเบียนทรัพย์สิน >", "—", "จัดซื้อ/จัดจ้าง [Alt+I]"}));
    EXPECT_EQ(listing(m.assetMenu()),
              (QStringList{"ทะเบียนคุมทรัพย์สิน [Alt+B]", "—", "รายงานมูลค่าทรัพย์สินสุทธิ [Alt+D]", "—",
                           "รายงานทะเบียนทรัพย์สิน [Alt+E]", "—", "หาค่าเสื่อมราคา [Alt+G]"}));
    EXPECT_EQ(listing(m.pad(2)),
              (QStringList{"พิมพ์วัสดุสิ้นเปลืองคงเหลือ 30 ก.ย. [Alt+J]", "—", "ทำผลการตรวจสอบวัสดุสิ้นเปลือง [Alt+N]"}));
    EXPECT_EQ(listing(m.pad(3)),
              (QStringList{"ทำขออนุญาตดำเนินงานตามโครงการ [Alt+T]", "—", "ปริมาณสูง-ต่ำ-เหลือ วัสดุสิ้นเปลือง [Alt+U]",
                           "—", "ทะเบียนคุมใบสั่งซื้อ [Alt+V]", "—", "สรุปเงินงบประมาณ งาน/โครงการ [Alt+X]"}));
    // The maker's site is captioned with its address, a setting.
    EXPECT_EQ(listing(m.pad(4)),
              (QStringList{"วิธีใช้ [F1]", "แสดง/ไม่แดง แถบเครื่องมือMarovin", "https://www.example.ac.th/",
                           "VDO สอนการใช้งาน", "เกี่ยวกับMarovin พรบ.60"}));
    // The toolbar comes with the menu.
    ASSERT_NE(tool(), nullptr);
    EXPECT_TRUE(s().tool1);
}

TEST_F(MainMenuTest, EntriesWithoutTheirFormAreShownDisabledAndSkippedBarsWaitForTheRunningEntry) {
    // Filled from inside the running form, since the skipped state can be seen only then.
    std::map<QString, bool> during;
    const std::vector<const char*> watched = {
        "แสดง ผู้ใช้งานและระบบการทำงาน",   // 101, skipped
        "สรุปเงินงบประมาณ งาน/โครงการ",   // 404, not skipped
        "จบการทำงาน",                   // not skipped
        "วิธีใช้",                         // F1, not skipped
        "แสดง/ไม่แดง แถบเครื่องมือMarovin", // not skipped
        "เกี่ยวกับMarovin พรบ.60",         // skipped
        "การทำงานแบบหลายเครื่องพร้อมกัน",   // skipped
        "ทะเบียนทรัพย์สิน",                 // the sub-menu, skipped
        "https://www.example.ac.th/",   // skipped
    };
    // 101 and 404 get empty forms so that both start enabled; a change seen while 206 runs then
    // comes from the skipping and not from a missing form.
    formRegistry().set(menuFormName(101), [] {});
    formRegistry().set(menuFormName(404), [] {});
    // The form runs inside trigger(), so the captured locals are still alive and the map is full
    // when trigger() returns.
    formRegistry().set(menuFormName(206), [&] {
        for (const char* c : watched)
            during[QString::fromUtf8(c)] = bar(c)->isEnabled();
    });
    install();
    EXPECT_TRUE(mainMenu()->bar(101)->isEnabled());
    EXPECT_TRUE(mainMenu()->bar(206)->isEnabled());
    EXPECT_FALSE(mainMenu()->bar(105)->isEnabled()); // no form yet: shown, disabled
    EXPECT_FALSE(mainMenu()->bar(120)->isEnabled());
    EXPECT_TRUE(bar("https://www.example.ac.th/")->isEnabled());
    EXPECT_FALSE(bar("VDO สอนการใช้งาน")->isEnabled()); // not an http or https address

    mainMenu()->bar(206)->trigger();
    const std::map<QString, bool> expected = {
        {"แสดง ผู้ใช้งานและระบบการทำงาน", false},
        {"สรุปเงินงบประมาณ งาน/โครงการ", true},
        {"จบการทำงาน", true},
        {"วิธีใช้", true},
        {"แสดง/ไม่แดง แถบเครื่องมือMarovin", true},
        {"เกี่ยวกับMarovin พรบ.60", false},
        {"การทำงานแบบหลายเครื่องพร้อมกัน", false},
        {"ทะเบียนทรัพย์สิน", false},
        {"https://www.example.ac.th/", false},
    };
    EXPECT_EQ(during, expected);
    // Once the form has returned, the skipped bars must be enabled again, the others still so.
    for (const char* c : watched)
        EXPECT_TRUE(bar(c)->isEnabled()) << c;
}

// The caption falls back in steps: the address if there is one, else the label, else a built-in
// text. Without an address the entry is disabled, whatever its caption. An "&" in the address is
// doubled, since a single one would mark a mnemonic and vanish: "a=1&b=2" becomes "a=1&&b=2".
TEST_F(MainMenuTest, TheSitesEntryNeverStandsBlank) {
    const struct {
        const char *home, *label, *caption;
        bool enabled;
    } cases[] = {
        {"", "", "เว็บไซต์ผู้พัฒนาโปรแกรม", false},
        {"", "เว็บไซต์ผู้พัฒนา", "เว็บไซต์ผู้พัฒนา", false},
        {"https://www.example.ac.th/?a=1&b=2", "", "https://www.example.ac.th/?a=1&&b=2", true},
    };
    for (const auto& c : cases) {
        // Both keys are overwritten in each round, so nothing from SetUp() or the round before
        // decides the caption; sync() puts them on disk before install() builds the menu.
        QSettings ini(QDir(in.program).filePath(QStringLiteral("marovin.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("web/home"), QString::fromUtf8(c.home));
        ini.setValue(QStringLiteral("web/home_label"), QString::fromUtf8(c.label));
        ini.sync();
        // Index 2 is the third entry of the last pad, after the help and toolbar bars. It is found
        // by position because its caption is what varies.
        const QAction* site = install().pad(4)->actions().at(2);
        EXPECT_EQ(site->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(site->isEnabled(), c.enabled) << c.caption;
    }
}

TEST_F(MainMenuTest, BarsAndTheirKeysRunTheirCodes) {
    QStringList ran;
    // The code is captured by value because the loop variable is gone by the time a bar runs; the
    // list is captured by reference and outlives both runs.
    for (int code : {206, 403})
        formRegistry().set(menuFormName(code), [&ran, code] { ran << QString::number(code); });
    install();
    mainMenu()->bar(206)->trigger();
    // A shortcut is matched only in the active window, so the window is shown and activated before
    // Alt+V is sent. Alt+V belongs to bar 403.
    window->show();
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(ran, (QStringList{"206", "403"}));
}

TEST_F(MainMenuTest, PadsOpenByTheirAltKeys) {
    install();
    window->show();
    QApplication::setActiveWindow(window.get());
    // The pads' captions carry no "&" mnemonic, so these letters can't be read from them and are
    // listed here. None of them is also an Alt key of a bar.
    const struct {
        Qt::Key key;
        int pad;
    } pads[] = {{Qt::Key_F, 0}, {Qt::Key_O, 1}, {Qt::Key_C, 2}, {Qt::Key_L, 3}, {Qt::Key_H, 4}};
    for (const auto& p : pads) {
        QTest::keyClick(window.get(), p.key, Qt::AltModifier);
        EXPECT_EQ(window->menuBar()->activeAction(), mainMenu()->pad(p.pad)->menuAction()) << p.pad;
        // The open pad is closed so that the next key meets a menu bar with nothing open.
        mainMenu()->pad(p.pad)->close();
    }
}

} // namespace
} // namespace mrv::test
