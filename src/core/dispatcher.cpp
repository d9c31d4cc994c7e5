/*
 * Runs the entries of the main menu by their numeric codes. wmenu admits one entry at a time,
 * switches the toolbar off and calls road under the error guard; road either follows a row of the
 * rightsRoads table or a case of its own. On the way gates from appHooks ask for rights, password
 * or year, and any refusal ends the entry. The gates and forms get their context through the
 * session (sele_menu, name_menu, dta slots), so these must be set before the call that reads them.
 */
#include "core/dispatcher.h"

#include "core/apphooks.h"
#include "core/errorhandler.h"
#include "core/formregistry.h"
#include "core/session.h"
#include "core/shutdown.h"
#include "core/slots.h"
#include "core/workdata.h"
#include "db/cursor.h"

#include <QGuiApplication>

#include <algorithm>
#include <map>

namespace mrv {

namespace {

// True from the start of an entry to its end; wmenu refuses a second entry meanwhile, for instance
// one asked for while a form of the first still handles events.
bool running = false;
std::function<void(bool)> observer;

// --- the steps of a road

bool pass(const std::function<bool()>& gate) {
    return gate ? gate() : false; // a gate that is not there lets nothing through
}

// Sets the rights index, opens the working set and asks the rights gate.
bool rights(int index) {
    // The gate takes no argument, so the index has to stand in the session before it is asked. The
    // working set is opened even when the gate then refuses, which leaves the caller to call
    // unusedata either way.
    session().sele_menu = index;
    usedata();
    return pass(appHooks().fmenupa);
}

bool year(const QString& caption) {
    // The year chooser takes no argument either; the caption is left for it in the session.
    session().name_menu = caption;
    return pass(appHooks().chooseYear);
}

bool openForm(int code) {
    // The result is that of the registry's open; only entry 118 acts on it.
    return formRegistry().open(menuFormName(code));
}

struct Refusal {
    QString text, title;
};

// Holds a text for each code that road passes to serverOnly. A further code needs a row here too,
// since the lookup there uses at(), which throws for an unknown key.
const std::map<int, Refusal>& workstationRefusals() {
    static const QString tail = QStringLiteral(" เพราะเป็นเครื่องลูก (Workstation) ในระบบเครือข่าย (Lan)");
    static const QString ten(10, QLatin1Char(' '));
    static const std::map<int, Refusal> m{
        {109,
         {QStringLiteral("เครื่องคอมพิวเตอร์นี้ ไม่สามารถกำหนด ชื่อเงินจัดสรรได้") + tail,
          QStringLiteral("กำหนด ชื่อเงินจัดสรรไม่ได้")}},
        {110,
         {QStringLiteral("เครื่องคอมพิวเตอร์นี้ ไม่สามารถกำหนด เงินจัดสรรให้หน่วยงานได้") + tail,
          QStringLiteral("กำหนด เงินจัดสรรให้หน่วยงานไม่ได้")}},
        {116,
         {ten + QStringLiteral("เครื่องคอมพิวเตอร์นี้ ไม่สามารถกระชับข้อมูล/เรียงลำดับใหม่ได้") + tail,
          QStringLiteral("กระชับข้อมูล/เรียงลำดับใหม่ไม่ได้")}},
        {117,
         {ten + QStringLiteral("เครื่องคอมพิวเตอร์นี้ ไม่สามารถสำรองข้อมูลได้") + tail,
          QStringLiteral("สำรองข้อมูลไม่ได้")}},
        {118,
         {ten + QStringLiteral("เครื่องคอมพิวเตอร์นี้ ไม่สามารถเรียกใช้สำรองข้อมูลได้") + tail,
          QStringLiteral("เรียกใช้สำรองข้อมูลไม่ได้")}},
        {119,
         {ten + QStringLiteral("เครื่องคอมพิวเตอร์นี้ ไม่สามารถเริ่มต้นโปรแกรมใหม่ (บางปีงบประมาณ)ได้") + tail,
          QStringLiteral("เริ่มต้นโปรแกรมใหม่ (บางปีงบประมาณ)ไม่ได้")}},
        {120,
         {ten + QStringLiteral("เครื่องคอมพิวเตอร์นี้ ไม่สามารถเริ่มต้นโปรแกรมใหม่ (ทุกปีงบประมาณ)ได้") + tail,
          QStringLiteral("เริ่มต้นโปรแกรมใหม่ (ทุกปีงบประมาณ)ไม่ได้")}},
    };
    return m;
}

// Whole-data entries run only where the data lies (server or stand-alone machine).
bool serverOnly(int code) {
    Session& s = session();
    if (s.f_mysystem.isServer()) return true;
    // Nothing is open yet: this only puts back the plain caption and a new background.
    if (code == 116 || code == 117 || code == 119 || code == 120) unusedata();
    const Refusal& r = workstationRefusals().at(code);
    s.refuse(r.text, r.title);
    return false;
}

// The entries behind the user's right: rights n, an optional dta flag before or after the year
// choice, an optional year, the form, then close.
struct RightsRoad {
    int index;
    QString year;     // empty: the entry works on no one year
    int flagSlot = 0; // dta slot set to 1, 0 for none
    bool flagAfterYear = false;
};

// Codes missing here (102, 109, 110 and 116 to 120) have their own cases in road. The index is not
// derived from the code: 115 has 15, but 201 has 22. The year caption is written out because it
// may differ from menuCaption, as it does for 401.
const std::map<int, RightsRoad>& rightsRoads() {
    static const std::map<int, RightsRoad> m{
        {101, {1, {}}},
        {103, {3, {}}},
        {104, {4, {}}},
        {105, {5, QStringLiteral("กำหนด สังกัด/ที่อยู่")}},
        {106, {6, QStringLiteral("กำหนด เจ้าหน้าที่")}},
        {107, {7, QStringLiteral("กำหนด หน่วยงาน")}},
        {108, {8, QStringLiteral("กำหนด ปีการศึกษา/ภาษี")}},
        {111, {11, QStringLiteral("กำหนด บุคลากร")}},
        {112, {12, {}}},
        {113, {13, QStringLiteral("กำหนด สินค้า/บาร์โค้ด"), slot::kBarcodeMode}},
        {114, {14, {}}},
        {115, {15, {}}},
        {201, {22, QStringLiteral("ทะเบียน/ประเภท/ชนิด"), slot::kCatalogueMode}},
        {202, {23, QStringLiteral("ทะเบียนคุมทรัพย์สิน"), slot::kAssetMode, true}},
        {203, {24, QStringLiteral("รายงานมูลค่าทรัพย์สินสุทธิ")}},
        {204, {25, {}}},
        {205, {26, {}}},
        {206, {27, QStringLiteral("จัดซื้อ/จัดจ้าง")}},
        {301, {28, QStringLiteral("พิมพ์วัสดุสิ้นเปลืองคงเหลือ 30 ก.ย.")}},
        {302, {29, QStringLiteral("ทำผลการตรวจสอบวัสดุสิ้นเปลือง")}},
        {401, {30, QStringLiteral("ขออนุญาตดำเนินงานตามโครงการ")}},
        {402, {31, QStringLiteral("ปริมาณสูง-ต่ำ-เหลือ วัสดุสิ้นเปลือง")}},
        {403, {32, QStringLiteral("ทะเบียนคุมใบสั่งซื้อ")}},
        {404, {33, QStringLiteral("สรุปเงินงบประมาณ งาน/โครงการ")}},
    };
    return m;
}

// Entry 202, for example, sets index 23, opens the working set, asks the rights gate, then the
// year, and only then sets the kAssetMode slot and opens its form. Entry 113 sets its slot before
// the year is asked, so that slot stays set even if the year is refused.
void runRightsRoad(int code, const RightsRoad& r) {
    Session& s = session();
    if (rights(r.index)) {
        if (r.flagSlot && !r.flagAfterYear) s.dta(r.flagSlot) = 1;
        if (r.year.isEmpty() || year(r.year)) {
            if (r.flagSlot && r.flagAfterYear) s.dta(r.flagSlot) = 1;
            openForm(code);
        }
    }
    // Reached after a refusal as well as after the form, because rights() has opened the working
    // set in both cases. An exception skips it, and wmenu then does the closing.
    unusedata();
}

// The table is looked up first, so a code added there never reaches the switch below.
void road(int code) {
    Session& s = session();
    if (auto it = rightsRoads().find(code); it != rightsRoads().end()) {
        runRightsRoad(code, it->second);
        return;
    }
    // Two gates in fixed order: fchkclo is asked only once fopass has let the user through.
    const auto admin = [] { return pass(appHooks().fopass) && pass(appHooks().fchkclo); };
    switch (code) {
    case 102:
        usedata();
        // This entry is guarded by the password gate alone and sets no rights index.
        if (pass(appHooks().fopass)) {
            s.dta(slot::kAccountsOpener) = 1;
            openForm(code);
        }
        unusedata();
        break;
    case 109:
    case 110:
        // The machine is checked before any password is asked. Returning here needs no unusedata,
        // as this case has not opened the working set yet.
        if (!serverOnly(code) || !admin()) return;
        usedata();
        if (year(menuCaption(code))) openForm(code);
        unusedata();
        break;
    case 116:
    case 119:
        if (!serverOnly(code) || !admin()) return;
        usedata();
        // The operation takes the data for itself: the working set goes first.
        if (year(menuCaption(code))) {
            unusedata();
            openForm(code);
        }
        // Needed when the year was refused and the set is still open; after the form it simply
        // runs a second time.
        unusedata();
        break;
    case 117: {
        if (!serverOnly(code)) return;
        // The answer is kept rather than acted on at once, so that the working set opened by
        // rights() is closed on both outcomes, and before fchkclo and the backup form run.
        const bool allowed = rights(17);
        unusedata();
        if (allowed && pass(appHooks().fchkclo)) openForm(code);
        break;
    }
    case 118:
        if (!serverOnly(code) || !admin()) return;
        // Only a form that reports success ends the run; a cancelled or failed one returns to the
        // menu.
        if (openForm(code)) end2(); // data restored: this run's working data is gone
        break;
    case 120:
        if (!serverOnly(code) || !admin()) return;
        // The working set is given up before the form, and no year is asked, since the entry
        // concerns all of them.
        unusedata();
        openForm(code);
        break;
    default:
        break;
    }
}

void tell(bool on) {
    // The flag changes before the observer is called, so an observer that asks entryRunning gets
    // the new state.
    running = on;
    if (observer) observer(on);
}

// The toolbar's buttons off for the length of the entry, back on whatever the entry did.
struct EntryScope {
    EntryScope() {
        tell(true);
        session().enableToolbar(false);
    }
    ~EntryScope() {
        // An entry can end the session, so its existence is checked before the toolbar is touched.
        // The observer is told last, once the buttons are back.
        if (hasSession()) session().enableToolbar(true);
        tell(false);
    }
    EntryScope(const EntryScope&) = delete;
    EntryScope& operator=(const EntryScope&) = delete;
};

// Brings the current row of a working table up to date and tells whether it is now marked deleted.
// Without a current row the answer is false, the same as for a row that still stands.
bool reread(const QString& alias) {
    db::Cursor& c = session().work()[alias];
    if (c.eof()) return false;
    const qint64 recno = c.recno();
    if (c.modified()) {
        c.refresh(); // an edit under way stays
    } else {
        // Moves away and returns by record number, so the cursor ends on the row where it began.
        c.bottom();
        c.go(recno);
    }
    return c.deleted();
}

} // namespace

// The 32 codes the menu knows: 101 to 120 without a gap, then twelve picked from the 200, 300 and
// 400 groups. wmenu ignores any other number, so a new entry must be added here as well as to the
// caption and form tables.
const std::vector<int>& menuCodes() {
    static const std::vector<int> codes = [] {
        std::vector<int> v;
        for (int c = 101; c <= 120; ++c)
            v.push_back(c);
        for (int c : {201, 202, 203, 204, 205, 206, 301, 302, 401, 402, 403, 404})
            v.push_back(c);
        return v;
    }();
    return codes;
}

bool isMenuCode(int code) {
    const auto& c = menuCodes();
    return std::find(c.begin(), c.end(), code) != c.end();
}

QString menuCaption(int code) {
    static const std::map<int, QString> captions{
        {101, QStringLiteral("แสดง ผู้ใช้งานและระบบการทำงาน")},
        {102, QStringLiteral("กำหนด ชื่อ-รหัสผ่าน-สิทธิการใช้")},
        {103, QStringLiteral("เปลี่ยน ชื่อ-รหัสผ่าน")},
        {104, QStringLiteral("กำหนด เครื่องพิมพ์")},
        {105, QStringLiteral("กำหนด สังกัด/ที่อยู่")},
        {106, QStringLiteral("กำหนด เจ้าหน้าที่")},
        {107, QStringLiteral("กำหนด หน่วยงาน")},
        {108, QStringLiteral("กำหนด ปีการศึกษา/ภาษี")},
        {109, QStringLiteral("กำหนด ชื่อเงินจัดสรร")},
        {110, QStringLiteral("กำหนด เงินจัดสรรให้หน่วยงาน")},
        {111, QStringLiteral("กำหนด บุคลากร")},
        {112, QStringLiteral("กำหนด บริษัท/ห้าง/ร้าน ซื้อ-จ้าง ประจำ")},
        {113, QStringLiteral("กำหนด สินค้า/บาร์โค้ด")},
        {114, QStringLiteral("กำหนด ตราโรงเรียน")},
        {115, QStringLiteral("กำหนด ภาพพื้นจอภาพ")},
        {116, QStringLiteral("กระชับข้อมูล/เรียงลำดับใหม่")},
        {117, QStringLiteral("สำรองข้อมูล")},
        {118, QStringLiteral("เรียกใช้ข้อมูลสำรอง")},
        {119, QStringLiteral("เริ่มต้นโปรแกรมใหม่ (บางปีงบประมาณ)")},
        {120, QStringLiteral("เริ่มต้นโปรแกรมใหม่ (ทุกปีงบประมาณ)")},
        {201, QStringLiteral("ทะเบียน/ประเภท/ชนิด")},
        {202, QStringLiteral("ทะเบียนคุมทรัพย์สิน")},
        {203, QStringLiteral("รายงานมูลค่าทรัพย์สินสุทธิ")},
        {204, QStringLiteral("รายงานทะเบียนทรัพย์สิน")},
        {205, QStringLiteral("หาค่าเสื่อมราคา")},
        {206, QStringLiteral("จัดซื้อ/จัดจ้าง")},
        {301, QStringLiteral("พิมพ์วัสดุสิ้นเปลืองคงเหลือ 30 ก.ย.")},
        {302, QStringLiteral("ทำผลการตรวจสอบวัสดุสิ้นเปลือง")},
        {401, QStringLiteral("ทำขออนุญาตดำเนินงานตามโครงการ")},
        {402, QStringLiteral("ปริมาณสูง-ต่ำ-เหลือ วัสดุสิ้นเปลือง")},
        {403, QStringLiteral("ทะเบียนคุมใบสั่งซื้อ")},
        {404, QStringLiteral("สรุปเงินงบประมาณ งาน/โครงการ")},
    };
    auto it = captions.find(code);
    // An unknown code gives an empty caption rather than an error.
    return it == captions.end() ? QString() : it->second;
}

// Links a code to the name under which its form is registered. Both the test in menuEntryStands
// and the opening in openForm go through this table, so they cannot disagree about the form.
QString menuFormName(int code) {
    static const std::map<int, QString> names{
        {101, QStringLiteral("fusepas105")}, {102, QStringLiteral("fusepas104")},
        {103, QStringLiteral("fusepas106")}, {104, QStringLiteral("printer")},
        {105, QStringLiteral("fschool")},    {106, QStringLiteral("fperson")},
        {107, QStringLiteral("fedpart")},    {108, QStringLiteral("fvalue")},
        {109, QStringLiteral("fjad101")},    {110, QStringLiteral("fjad102")},
        {111, QStringLiteral("fnamebu1")},   {112, QStringLiteral("fran101")},
        {113, QStringLiteral("fsinka101")},  {114, QStringLiteral("ftra")},
        {115, QStringLiteral("flogo")},      {116, QStringLiteral("delrein")},
        {117, QStringLiteral("fbackup")},    {118, QStringLiteral("frestore")},
        {119, QStringLiteral("newdataone")}, {120, QStringLiteral("fnewdata")},
        {201, QStringLiteral("ftb101")},     {202, QStringLiteral("fsub101")},
        {203, QStringLiteral("fsub105")},    {204, QStringLiteral("fsub104")},
        {205, QStringLiteral("fsub106")},    {206, QStringLiteral("fbi101")},
        {301, QStringLiteral("fchk101")},    {302, QStringLiteral("fchk102")},
        {401, QStringLiteral("fanuyad101")}, {402, QStringLiteral("frehilo")},
        {403, QStringLiteral("fkumbuy")},    {404, QStringLiteral("fjad106")},
    };
    auto it = names.find(code);
    return it == names.end() ? QString() : it->second;
}

int menuRightsIndex(int code) {
    auto it = rightsRoads().find(code);
    // 0 stands for every code without a row in the table, 117 included, whose index 17 is written
    // in road itself.
    return it == rightsRoads().end() ? 0 : it->second.index;
}

bool menuEntryStands(int code) {
    return formRegistry().has(menuFormName(code));
}

// Does nothing for an unknown code, an entry whose form is not registered, a running entry or an
// open modal window.
void wmenu(int code) {
    if (!isMenuCode(code) || !menuEntryStands(code)) return;
    if (running || QGuiApplication::modalWindow()) return;
    // Made before the guarded run and destroyed after the clean-up below, so the toolbar stays off
    // until the working set has been dealt with.
    EntryScope scope;
    if (!runGuarded([code] { road(code); })) {
        // Abandoned after an engine error: the working set is gone already; the caption and the
        // year folder follow, so that the next entry starts from the menu's own state.
        try {
            unusedata();
        } catch (...) {
        }
    }
}

void chooseRunPrinter() {
    Session& s = session();
    if (!s.services.printers) return;
    const QString current = appHooks().runPrinter ? appHooks().runPrinter() : QString();
    // No choice, as when the dialog is cancelled, leaves the current printer in force. A missing
    // hook counts as no printer set yet when reading, and as nothing to do when storing.
    if (const std::optional<QString> chosen = s.services.printers->choosePrinter(current))
        if (appHooks().setRunPrinter) appHooks().setRunPrinter(*chosen);
}

bool entryRunning() {
    return running;
}

void setEntryObserver(std::function<void(bool)> o) {
    // Replaces the earlier observer; an empty function switches the notice off, as tell tests it
    // before calling.
    observer = std::move(o);
}

// True means that the user's row has been deleted, not that the reading succeeded; rekadd answers
// in the same sense for kaddress.
bool relogin() {
    return reread(QStringLiteral("login"));
}

bool rekadd() {
    return reread(QStringLiteral("kaddress"));
}

} // namespace mrv
