/*
 * Shows help boxes through the session and hands manuals and web pages to its shell. The addresses
 * come from the settings file by way of webPages(), pass isWebAddress() in openWebPage() and then
 * reach the shell; manuals go through manualPath() and a check that the file exists. The hw
 * functions drop the true or false of both openers, so a page that is not set or a manual that is
 * not there ends quietly. Apart from reading the pages and judging an address, the work needs a
 * running session.
 */
#include "core/help.h"

#include "core/session.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

#include <initializer_list>

namespace mrv {

namespace {

const QString kFive(5, QLatin1Char(' '));

// Each pair is a box's title and its text, shown in list order. The answers are dropped, since OK
// is the only button.
void chain(std::initializer_list<std::pair<QString, QString>> boxes) {
    Session& s = session();
    for (const auto& [title, text] : boxes)
        s.message({text, title, Icon::Exclamation, Buttons::Ok, 1});
}

// Like chain(), but with an empty title and five blanks put before each text here, so the texts
// are written without them.
void untitledChain(std::initializer_list<QString> texts) {
    Session& s = session();
    for (const QString& text : texts)
        s.message({kFive + text, QString(), Icon::Exclamation, Buttons::Ok, 1});
}

} // namespace

WebPages WebPages::read(const QString& programFolder) {
    WebPages w;
    const QString file = QDir(programFolder).filePath(QStringLiteral("marovin.ini"));
    // An empty folder name would make QDir look in the current directory, so it is turned away
    // before a marovin.ini lying there could be read. The result then has four empty fields, which
    // the callers take as not set.
    if (programFolder.isEmpty() || !QFileInfo::exists(file)) return w;
    QSettings ini(file, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("web"));
    w.home = ini.value(QStringLiteral("home")).toString().trimmed();
    w.homeLabel = ini.value(QStringLiteral("home_label")).toString().trimmed();
    w.lessons = ini.value(QStringLiteral("lessons")).toString().trimmed();
    w.editionLessons = ini.value(QStringLiteral("edition_lessons")).toString().trimmed();
    return w;
}

// Without a session the empty folder name makes read() return empty pages, so the menu caption can
// be asked for before a session exists. The result is not kept here; each call goes through read()
// again.
WebPages webPages() {
    return WebPages::read(hasSession() ? session().programFolder : QString());
}

QString webSiteCaption() {
    const WebPages w = webPages();
    if (!w.home.isEmpty()) return w.home;
    if (!w.homeLabel.isEmpty()) return w.homeLabel;
    return QStringLiteral("เว็บไซต์ผู้พัฒนาโปรแกรม");
}

bool isWebAddress(const QString& address) {
    // An address written without its scheme parses as a bare path, so its host is empty and it is
    // refused. A file: address fails the scheme test below even when it names a host.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QStringLiteral("http") || scheme == QStringLiteral("https");
}

bool openWebPage(const QString& address) {
    // Comes before session() is touched, and also stops the empty address of a page that is not
    // set.
    if (!isWebAddress(address)) return false;
    Shell* shell = session().services.shell;
    // Trimmed and parsed strictly just as in isWebAddress(), so the address opened is the one that
    // was checked.
    return shell && shell->open(QUrl(address.trimmed(), QUrl::StrictMode));
}

// Gives a path whether or not the file exists. QDir returns a `file` that is already absolute
// unchanged, so callers pass plain file names.
QString manualPath(const QString& file) {
    return QDir(QDir(session().programFolder).filePath(QStringLiteral("manuals"))).absoluteFilePath(file);
}

bool openManual(const QString& file) {
    const QFileInfo fi(manualPath(file));
    // A folder is refused too, which covers an empty `file`: the path is then the manuals folder
    // itself.
    if (!fi.isFile()) return false;
    Shell* shell = session().services.shell;
    // The file: URL made here would not pass isWebAddress(), so manuals go to the shell directly
    // and not through openWebPage().
    return shell && shell->open(QUrl::fromLocalFile(fi.absoluteFilePath()));
}

void hw(const QString& page, const QString& topic) {
    // Read once, so the label in the question and the address opened belong to the same reading of
    // the settings.
    const WebPages w = webPages();
    const Answer a =
        session().message({QStringLiteral("[ Yes = คู่มือการใช้งาน ] [ No = ") + w.homeLabel +
                               QStringLiteral(" ] [ Cancel = VDO]  "),
                           QStringLiteral("เลือกความช่วยเหลือ"), Icon::Question, Buttons::YesNoCancel, 1});
    // Whatever is neither Yes nor No takes the last branch, so closing the question also leads to
    // the video lessons when their address is set.
    if (a == Answer::Yes)
        hw3(page, topic);
    else if (a == Answer::No)
        openWebPage(w.home);
    else
        openWebPage(w.editionLessons);
}

void hw3(const QString& page, const QString& topic) {
    // The box comes before the manual is looked for, so the page and topic are shown even when
    // readme.pdf is missing.
    session().message({QStringLiteral("[ Ctrl+Shift+N = หน้า = ") + page + QStringLiteral(" ] ") + topic,
                       QStringLiteral("คู่มือ"), Icon::Exclamation, Buttons::Ok, 1});
    openManual(QStringLiteral("readme.pdf"));
}

void hw1() {
    openWebPage(webPages().home);
}

void hw2() {
    openWebPage(webPages().lessons);
}

void hw4() {
    // The names of the manuals are matched as written: on a file system that tells capitals apart,
    // lan.pdf would not be found.
    openManual(QStringLiteral("Lan.pdf"));
}

void hw5() {
    openManual(QStringLiteral("Age.pdf"));
}

void hw6() {
    openManual(QStringLiteral("Register.pdf"));
}

void hw7() {
    openManual(QStringLiteral("Printer.pdf"));
}

// The numbers 1 to 6 are part of the titles, so a box added or moved means renumbering the ones
// after it by hand.
void rakaklang() {
    chain({
        {QStringLiteral("ราคากลาง 1"),
         QStringLiteral("ราคาที่ได้จากการคำนวณ ตามหลักเกณฑ์ที่คณะกรรมการราคากลางกำหนด")},
        {QStringLiteral("ราคากลาง 2"), QStringLiteral("ราคาที่ได้จากฐานข้อมูลราคาอ้างอิงที่กรมบัญชีกลางจัดทำ")},
        {QStringLiteral("ราคากลาง 3"), QStringLiteral("ราคามาตรฐานที่สำนักงบประมาณหรือหน่วยงานกลางอื่นกำหนด")},
        {QStringLiteral("ราคากลาง 4"), QStringLiteral("ราคาที่ได้จากการสืบราคาจากท้องตลาด")},
        {QStringLiteral("ราคากลาง 5"), QStringLiteral("ราคาที่เคยซื้อหรือจ้างครั้งหลังสุดภายในระยะเวลา 2 ปีงบประมาณ")},
        {QStringLiteral("ราคากลาง 6"), QStringLiteral("ราคาอื่นตามหลักเกณฑ์ วิธีการ หรือแนวทางปฏิบัติของหน่วยงานของรัฐ")},
    });
}

// The boxes build on each other: the fifth gives the reason for the fourth, and the seventh
// completes the sixth, so their order matters. The lengths told in the second box add up to the 13
// digits of the first: 1 for the register, 5 for the type (2 to 6) and 7 for the kind (7 to 13).
void codeown() {
    untitledChain({
        QStringLiteral("รหัสโอน เป็นตัวเลข 13 หลัก ที่โปรแกรมสร้างขึ้นเองจากการเลือก ทะเบียน ประเภท และชนิด "
                       "ใช้อ้างอิงในการทำบัญชีวัสดุสิ้นเปลือง และทะเบียนคุมทรัพย์สิน"),
        QStringLiteral("รหัสโอน แบ่งเป็น 3 ส่วน หลักที่ 1 เป็น 1 คือ วัสดุสิ้นเปลือง หรือเป็น 3 คือ ครุภัณฑ์ "
                       "หลักที่ 2 ถึงหลักที่ 6 คือ ประเภท หลักที่ 7 ถึงหลักที่ 13 คือ ชนิด"),
        QStringLiteral("รายการที่มีรหัสโอน เมื่อโอนใบเสร็จเข้าทะเบียน จะเกิดรายการในบัญชีวัสดุสิ้นเปลือง "
                       "หรือทะเบียนคุมทรัพย์สิน ดังนั้น การซื้อสิ่งของใหม่ และการจ้างทำสิ่งของใหม่ จึงต้องมีรหัสโอน"),
        QStringLiteral("รายการที่ไม่มีรหัสโอน จะไม่เกิดรายการในบัญชีวัสดุสิ้นเปลือง หรือทะเบียนคุมทรัพย์สิน "
                       "เช่น การจ้างซ่อมครุภัณฑ์เดิม และการจ้างเหมา"),
        QStringLiteral("เพราะครุภัณฑ์ที่จ้างซ่อม มีรายการในทะเบียนคุมทรัพย์สินอยู่แล้ว "
                       "และการจ้างเหมา เป็นการจ่ายเงินโดยไม่มีสิ่งของที่ต้องลงทะเบียน"),
        QStringLiteral("การรับบริจาค และแบบอื่นๆ บันทึกรายการโดยมีรหัสโอนหรือไม่มีก็ได้ หากมีรหัสโอน "
                       "จะเกิดรายการในบัญชีวัสดุสิ้นเปลือง หรือทะเบียนคุมทรัพย์สิน"),
        QStringLiteral("หากไม่มีรหัสโอน จะไม่เกิดรายการในบัญชีวัสดุสิ้นเปลือง หรือทะเบียนคุมทรัพย์สิน"),
    });
}

// Five boxes: an opening one that speaks of four steps, then one for each step. The keys F2, F12,
// F5 and F4 are plain words here, so a key changed in the form has to be changed in these texts as
// well.
void formcenter() {
    untitledChain({
        QStringLiteral("การทำงานในฟอร์มนี้มี 4 ขั้นตอน เมื่อทำแต่ละขั้นตอนเสร็จ จะกลับมาที่ฟอร์มนี้ทุกครั้ง "
                       "จึงเรียกว่า ฟอร์ม Center"),
        QStringLiteral("ขั้นตอนที่ 1 ปุ่ม แก้ไขใบเสร็จ F2 ใช้บันทึกรายการตามใบเสร็จรับเงิน หรือใบส่งของ"),
        QStringLiteral("ขั้นตอนที่ 2 ปุ่มโอนเข้าทะเบียน F12 ใช้โอนใบเสร็จเข้าทะเบียน เมื่อยังไม่ได้โอน "
                       "และใช้ยกเลิกการโอน เมื่อโอนแล้ว"),
        QStringLiteral("ขั้นตอนที่ 3 ทะเบียนคุมทรัพย์สิน (F5) พิมพ์ได้ทันทีหรือพิมพ์ภายหลัง ส่วนบัญชีวัสดุสิ้นเปลือง "
                       "(F4) ควรพิมพ์เมื่อสิ้นปีงบประมาณ เมื่อบันทึกและโอนใบเสร็จครบทุกรายการแล้ว"),
        QStringLiteral("ขั้นตอนที่ 4 พิมพ์เอกสาร ตั้งแต่บันทึกข้อความขอซื้อหรือขอจ้าง จนถึงใบเบิกพัสดุ "
                       "ข้ามขั้นตอนนี้ได้ หากจัดทำเอกสารด้วยโปรแกรมประมวลผลคำหรือโปรแกรมตารางคำนวณแล้ว"),
    });
}

// The second box ends the first position and begins the second one, which the third box continues;
// they cannot be reordered singly.
void P_namebu() {
    untitledChain({
        QStringLiteral("บุคลากรแต่ละคนในโรงเรียนมี 2 ตำแหน่ง ตำแหน่งที่ 1 เป็นตำแหน่งงานในโรงเรียน "
                       "เช่น เจ้าหน้าที่การเงิน เจ้าหน้าที่พัสดุ"),
        QStringLiteral("ตำแหน่งที่ 1 ใช้ในโปรแกรมเป็นชื่อและตำแหน่งผู้ลงนาม ตำแหน่งที่ 2 เป็นตำแหน่งทางราชการ "
                       "เช่น ครูชำนาญการพิเศษ ครูชำนาญการ"),
        QStringLiteral("ตำแหน่งที่ 2 ใช้เป็นชื่อและตำแหน่งของประธานกรรมการหรือกรรมการ "
                       "จึงควรกำหนดทั้ง 2 ตำแหน่งให้ถูกต้อง"),
    });
}

} // namespace mrv
