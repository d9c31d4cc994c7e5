/*
 * Answers the toolkit's requests for its own texts from a fixed Thai list. The list is turned into
 * a hash on first use, keyed by context and English source joined; a small translator class hands
 * the toolkit's lookups to that hash, and callers can query it directly too. Installation puts an
 * optional translation file in first and this list second, since Qt asks the translator installed
 * last before the others. A text missing from the list therefore falls through to the file, and
 * after that to the English source.
 */
#include "ui/toolkitthai.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace mrv {

namespace {

// One line of the list. All three members point at string literals, which live as long as the
// program, so nothing is copied or freed here. A text is found by context and source together, so
// the same English word needs a line for each context that shows it: "Portrait" stands once for
// the page set-up and once for the print preview.
struct Entry {
    // The translation context Qt passes with the text, here the name of the toolkit class that
    // shows it. It is compared exactly, so a misspelt one is never found and raises no error.
    const char* context;
    // The English text exactly as the toolkit passes it, with its ampersand, line breaks, dots and
    // capitals. "&Open" and "Open", or "Page setup" and "Page Setup", are different texts and each
    // has its own line.
    const char* source;
    // UTF-16 text ended by a zero, which is how its length is found when the hash is built. A %1
    // in the source must stand in the Thai as well, because the toolkit puts the file name there
    // after translating; without it the user would not see which file is meant.
    const char16_t* thai;
};

// The keys a mnemonic (&) gives in English stay the keys, written after the Thai as Thai programs
// write them. The message boxes' own buttons keep their English names beside the Thai: the
// program's fixed texts tell the user to "เลือก Ok" or "เลือก Cancel". Names of paper sizes, key names and the
// layout direction are left as the toolkit has them: they are read as names, not as sentences.
constexpr Entry kEntries[] = {
    // The buttons of every message box and button row.
    {"QPlatformTheme", "OK", u"ตกลง (Ok)"},
    {"QPlatformTheme", "Cancel", u"ยกเลิก (Cancel)"},
    {"QPlatformTheme", "&Yes", u"ใช่ (&Yes)"},
    {"QPlatformTheme", "&No", u"ไม่ใช่ (&No)"},
    {"QPlatformTheme", "Yes to &All", u"ใช่ทั้งหมด (&A)"},
    {"QPlatformTheme", "N&o to All", u"ไม่ใช่ทั้งหมด (&O)"},
    {"QPlatformTheme", "Retry", u"ลองใหม่ (Retry)"},
    {"QPlatformTheme", "Abort", u"เลิกทำ"},
    {"QPlatformTheme", "Ignore", u"ข้าม"},
    {"QPlatformTheme", "Close", u"ปิด"},
    {"QPlatformTheme", "Save", u"บันทึก"},
    {"QPlatformTheme", "Save All", u"บันทึกทั้งหมด"},
    {"QPlatformTheme", "Open", u"เปิด"},
    {"QPlatformTheme", "Discard", u"ไม่บันทึก"},
    {"QPlatformTheme", "Help", u"วิธีใช้"},
    {"QPlatformTheme", "Apply", u"นำไปใช้"},
    {"QPlatformTheme", "Reset", u"ตั้งค่าใหม่"},
    {"QPlatformTheme", "Restore Defaults", u"คืนค่าเริ่มต้น"},

    // The print dialog.
    {"QPrintDialog", "Print", u"พิมพ์"},
    {"QPrintDialog", "&Print", u"พิมพ์ (&P)"},
    {"QPrintDialog", "&Options >>", u"ตัวเลือก (&O) >>"},
    {"QPrintDialog", "&Options <<", u"ตัวเลือก (&O) <<"},
    {"QPrintDialog", "Print to File (PDF)", u"พิมพ์ลงแฟ้ม (PDF)"},
    {"QPrintDialog", "Print To File ...", u"พิมพ์ลงแฟ้ม ..."},
    {"QPrintDialog", "Local file", u"แฟ้มในเครื่องนี้"},
    {"QPrintDialog", "Write PDF file", u"เขียนแฟ้ม PDF"},
    {"QPrintDialog", "All Pages", u"ทุกหน้า"},
    {"QPrintDialog", "Odd Pages", u"หน้าคี่"},
    {"QPrintDialog", "Even Pages", u"หน้าคู่"},
    {"QPrintDialog", "%1 is a directory.\nPlease choose a different file name.",
     u"%1 เป็นโฟลเดอร์\nกรุณาเลือกชื่อแฟ้มใหม่"},
    {"QPrintDialog", "File %1 is not writable.\nPlease choose a different file name.",
     u"เขียนแฟ้ม %1 ไม่ได้\nกรุณาเลือกชื่อแฟ้มใหม่"},
    {"QPrintDialog", "%1 already exists.\nDo you want to overwrite it?", u"มีแฟ้ม %1 อยู่แล้ว\nต้องการเขียนทับหรือไม่"},
    {"QPrintDialog", "Left to Right, Top to Bottom", u"ซ้ายไปขวา บนลงล่าง"},
    {"QPrintDialog", "Left to Right, Bottom to Top", u"ซ้ายไปขวา ล่างขึ้นบน"},
    {"QPrintDialog", "Right to Left, Bottom to Top", u"ขวาไปซ้าย ล่างขึ้นบน"},
    {"QPrintDialog", "Right to Left, Top to Bottom", u"ขวาไปซ้าย บนลงล่าง"},
    {"QPrintDialog", "Bottom to Top, Left to Right", u"ล่างขึ้นบน ซ้ายไปขวา"},
    {"QPrintDialog", "Bottom to Top, Right to Left", u"ล่างขึ้นบน ขวาไปซ้าย"},
    {"QPrintDialog", "Top to Bottom, Left to Right", u"บนลงล่าง ซ้ายไปขวา"},
    {"QPrintDialog", "Top to Bottom, Right to Left", u"บนลงล่าง ขวาไปซ้าย"},
    {"QPrintDialog", "Duplex Settings Conflicts", u"การพิมพ์สองหน้าขัดกัน"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
     u"การตั้งค่าการพิมพ์สองหน้าขัดกัน ต้องการแก้ไขหรือไม่"},
    {"QPrintWidget", "Printer", u"เครื่องพิมพ์"},
    {"QPrintWidget", "&Name:", u"ชื่อ (&N):"},
    {"QPrintWidget", "P&roperties", u"คุณสมบัติ (&R)"},
    {"QPrintWidget", "Location:", u"ที่ตั้ง:"},
    {"QPrintWidget", "Preview", u"ตัวอย่าง"},
    {"QPrintWidget", "Type:", u"ชนิด:"},
    {"QPrintWidget", "Output &file:", u"แฟ้มที่พิมพ์ลง (&F):"},
    {"QPrintSettingsOutput", "Print range", u"ช่วงที่พิมพ์"},
    {"QPrintSettingsOutput", "Print all", u"พิมพ์ทั้งหมด"},
    {"QPrintSettingsOutput", "Pages from", u"หน้า จาก"},
    {"QPrintSettingsOutput", "to", u"ถึง"},
    {"QPrintSettingsOutput", "Pages", u"หน้า"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
     "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     u"ระบุหน้าหรือช่วงหน้า คั่นด้วยจุลภาค ช่วงหน้าเขียนเป็นเลขสองตัวคั่นด้วยขีด เช่น 3,5-7,9 พิมพ์หน้า 3, 5, 6, 7 และ 9"},
    {"QPrintSettingsOutput", "Current Page", u"หน้าปัจจุบัน"},
    {"QPrintSettingsOutput", "Selection", u"ส่วนที่เลือก"},
    {"QPrintSettingsOutput", "Page Set:", u"ชุดหน้า:"},
    {"QPrintSettingsOutput", "Output Settings", u"การพิมพ์"},
    {"QPrintSettingsOutput", "Copies:", u"จำนวนชุด:"},
    {"QPrintSettingsOutput", "Collate", u"เรียงเป็นชุด"},
    {"QPrintSettingsOutput", "Reverse", u"พิมพ์จากหน้าสุดท้าย"},
    {"QPrintSettingsOutput", "Copies", u"จำนวนชุด"},
    {"QPrintSettingsOutput", "Color Mode", u"สี"},
    {"QPrintSettingsOutput", "Color", u"สี"},
    {"QPrintSettingsOutput", "Grayscale", u"ขาวดำ"},
    {"QPrintSettingsOutput", "Double Sided Printing", u"พิมพ์สองหน้า"},
    {"QPrintSettingsOutput", "Off", u"ไม่พิมพ์สองหน้า"},
    {"QPrintSettingsOutput", "Long side binding", u"พลิกด้านยาว"},
    {"QPrintSettingsOutput", "Short side binding", u"พลิกด้านสั้น"},
    {"QPrintSettingsOutput", "Options", u"ตัวเลือก"},
    {"QPrintPropertiesDialog", "Printer Properties", u"คุณสมบัติเครื่องพิมพ์"},
    {"QPrintPropertiesDialog", "Job Options", u"ตัวเลือกงานพิมพ์"},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", u"การตั้งค่าหน้ากระดาษขัดกัน"},
    {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?",
     u"การตั้งค่าหน้ากระดาษบางข้อขัดกัน ต้องการแก้ไขหรือไม่"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", u"ตัวเลือกขั้นสูงขัดกัน"},
    {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?",
     u"ตัวเลือกขั้นสูงบางข้อขัดกัน ต้องการแก้ไขหรือไม่"},
    {"QPrintPropertiesWidget", "Page", u"หน้ากระดาษ"},
    {"QPrintPropertiesWidget", "Advanced", u"ขั้นสูง"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     u"ตัวเลือกบางข้อขัดกัน กรุณาแก้ไข"},
    {"QCupsJobWidget", "Job", u"งานพิมพ์"},
    {"QCupsJobWidget", "Job Control", u"การควบคุมงานพิมพ์"},
    {"QCupsJobWidget", "Scheduled printing:", u"เวลาพิมพ์:"},
    {"QCupsJobWidget", "Billing information:", u"ข้อมูลผู้รับผิดชอบค่าพิมพ์:"},
    {"QCupsJobWidget", "Job priority:", u"ลำดับความสำคัญ:"},
    {"QCupsJobWidget", "Banner Pages", u"หน้าปกงานพิมพ์"},
    {"QCupsJobWidget", "End:", u"ท้าย:"},
    {"QCupsJobWidget", "Start:", u"ต้น:"},
    {"QCupsJobWidget", "Print Immediately", u"พิมพ์ทันที"},
    {"QCupsJobWidget", "Hold Indefinitely", u"พักไว้ก่อน"},
    {"QCupsJobWidget", "Day (06:00 to 17:59)", u"กลางวัน (06:00 ถึง 17:59)"},
    {"QCupsJobWidget", "Night (18:00 to 05:59)", u"กลางคืน (18:00 ถึง 05:59)"},
    {"QCupsJobWidget", "Second Shift (16:00 to 23:59)", u"ผลัดที่สอง (16:00 ถึง 23:59)"},
    {"QCupsJobWidget", "Third Shift (00:00 to 07:59)", u"ผลัดที่สาม (00:00 ถึง 07:59)"},
    {"QCupsJobWidget", "Weekend (Saturday to Sunday)", u"วันหยุด (เสาร์ถึงอาทิตย์)"},
    {"QCupsJobWidget", "Specific Time", u"ตามเวลาที่กำหนด"},
    {"QCupsJobWidget", "None", u"ไม่มี"},
    {"QCupsJobWidget", "Standard", u"มาตรฐาน"},
    {"QCupsJobWidget", "Unclassified", u"ไม่มีชั้นความลับ"},
    {"QCupsJobWidget", "Confidential", u"ลับ"},
    {"QCupsJobWidget", "Classified", u"ปกปิด"},
    {"QCupsJobWidget", "Secret", u"ลับมาก"},
    {"QCupsJobWidget", "Top Secret", u"ลับที่สุด"},

    // Page set-up, in the print dialog's properties and on its own.
    {"QPageSetupWidget", "Paper", u"กระดาษ"},
    {"QPageSetupWidget", "Page size:", u"ขนาดกระดาษ:"},
    {"QPageSetupWidget", "Width:", u"กว้าง:"},
    {"QPageSetupWidget", "Height:", u"สูง:"},
    {"QPageSetupWidget", "Paper source:", u"ถาดกระดาษ:"},
    {"QPageSetupWidget", "Orientation", u"การวางกระดาษ"},
    {"QPageSetupWidget", "Portrait", u"แนวตั้ง"},
    {"QPageSetupWidget", "Landscape", u"แนวนอน"},
    {"QPageSetupWidget", "Reverse landscape", u"แนวนอนกลับด้าน"},
    {"QPageSetupWidget", "Reverse portrait", u"แนวตั้งกลับด้าน"},
    {"QPageSetupWidget", "Margins", u"ระยะขอบ"},
    {"QPageSetupWidget", "top margin", u"ขอบบน"},
    {"QPageSetupWidget", "left margin", u"ขอบซ้าย"},
    {"QPageSetupWidget", "right margin", u"ขอบขวา"},
    {"QPageSetupWidget", "bottom margin", u"ขอบล่าง"},
    {"QPageSetupWidget", "Page Layout", u"การจัดหน้า"},
    {"QPageSetupWidget", "Page order:", u"ลำดับหน้า:"},
    {"QPageSetupWidget", "Pages per sheet:", u"จำนวนหน้าต่อแผ่น:"},
    {"QPageSetupWidget", "Millimeters (mm)", u"มิลลิเมตร (mm)"},
    {"QPageSetupWidget", "Inches (in)", u"นิ้ว (in)"},
    {"QPageSetupWidget", "Points (pt)", u"พอยต์ (pt)"},
    {"QPageSetupWidget", "Pica (P̸)", u"ไพกา (P̸)"},
    {"QPageSetupWidget", "Didot (DD)", u"ดิโดต์ (DD)"},
    {"QPageSetupWidget", "Cicero (CC)", u"ซิเซโร (CC)"},
    {"QPageSetupWidget", "Custom", u"กำหนดเอง"},

    // The print preview's toolbar.
    {"QPrintPreviewDialog", "Print Preview", u"ภาพก่อนพิมพ์"},
    {"QPrintPreviewDialog", "Next page", u"หน้าถัดไป"},
    {"QPrintPreviewDialog", "Previous page", u"หน้าก่อน"},
    {"QPrintPreviewDialog", "First page", u"หน้าแรก"},
    {"QPrintPreviewDialog", "Last page", u"หน้าสุดท้าย"},
    {"QPrintPreviewDialog", "Fit width", u"พอดีความกว้าง"},
    {"QPrintPreviewDialog", "Fit page", u"พอดีหน้า"},
    {"QPrintPreviewDialog", "Zoom in", u"ขยาย"},
    {"QPrintPreviewDialog", "Zoom out", u"ย่อ"},
    {"QPrintPreviewDialog", "Portrait", u"แนวตั้ง"},
    {"QPrintPreviewDialog", "Landscape", u"แนวนอน"},
    {"QPrintPreviewDialog", "Show single page", u"แสดงทีละหน้า"},
    {"QPrintPreviewDialog", "Show facing pages", u"แสดงสองหน้าคู่กัน"},
    {"QPrintPreviewDialog", "Show overview of all pages", u"แสดงทุกหน้า"},
    {"QPrintPreviewDialog", "Print", u"พิมพ์"},
    {"QPrintPreviewDialog", "Page setup", u"ตั้งค่าหน้ากระดาษ"},
    {"QPrintPreviewDialog", "Page Setup", u"ตั้งค่าหน้ากระดาษ"},

    // The file chooser (the print dialog's "...", and the program's own choosers).
    {"QFileDialog", "Look in:", u"ค้นหาใน:"},
    {"QFileDialog", "File &name:", u"ชื่อแฟ้ม (&N):"},
    {"QFileDialog", "Files of type:", u"ชนิดแฟ้ม:"},
    {"QFileDialog", "&Open", u"เปิด (&O)"},
    {"QFileDialog", "Open", u"เปิด"},
    {"QFileDialog", "&Save", u"บันทึก (&S)"},
    {"QFileDialog", "Save As", u"บันทึกเป็น"},
    {"QFileDialog", "&Choose", u"เลือก (&C)"},
    {"QFileDialog", "Find Directory", u"เลือกโฟลเดอร์"},
    {"QFileDialog", "Directory:", u"โฟลเดอร์:"},
    {"QFileDialog", "Directories", u"โฟลเดอร์"},
    {"QFileDialog", "Files", u"แฟ้ม"},
    {"QFileDialog", "All Files (*)", u"ทุกแฟ้ม (*)"},
    {"QFileDialog", "Back", u"ย้อนกลับ"},
    {"QFileDialog", "Forward", u"ไปข้างหน้า"},
    {"QFileDialog", "Go back", u"ย้อนกลับ"},
    {"QFileDialog", "Go forward", u"ไปข้างหน้า"},
    {"QFileDialog", "Parent Directory", u"โฟลเดอร์แม่"},
    {"QFileDialog", "Go to the parent directory", u"ไปยังโฟลเดอร์แม่"},
    {"QFileDialog", "Create New Folder", u"สร้างโฟลเดอร์ใหม่"},
    {"QFileDialog", "Create a New Folder", u"สร้างโฟลเดอร์ใหม่"},
    {"QFileDialog", "&New Folder", u"โฟลเดอร์ใหม่ (&N)"},
    {"QFileDialog", "New Folder", u"โฟลเดอร์ใหม่"},
    {"QFileDialog", "&Rename", u"เปลี่ยนชื่อ (&R)"},
    {"QFileDialog", "&Delete", u"ลบ (&D)"},
    {"QFileDialog", "Show &hidden files", u"แสดงแฟ้มที่ซ่อนไว้ (&H)"},
    {"QFileDialog", "List View", u"แสดงเป็นรายการ"},
    {"QFileDialog", "Detail View", u"แสดงรายละเอียด"},
    {"QFileDialog", "Change to list view mode", u"แสดงเป็นรายการ"},
    {"QFileDialog", "Change to detail view mode", u"แสดงรายละเอียด"},
    {"QFileDialog", "List of places and bookmarks", u"ที่เก็บแฟ้ม"},
    {"QFileDialog", "Sidebar", u"ที่เก็บแฟ้ม"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?", u"มีแฟ้ม %1 อยู่แล้ว\nต้องการเขียนทับหรือไม่"},
    {"QFileDialog", "Are you sure you want to delete '%1'?", u"ต้องการลบ '%1' หรือไม่"},
    {"QFileSystemModel", "Name", u"ชื่อ"},
    {"QFileSystemModel", "Size", u"ขนาด"},
    {"QFileSystemModel", "Type", u"ชนิด"},
    {"QFileSystemModel", "Date Modified", u"วันที่แก้ไข"},
    {"QFileSystemModel", "Computer", u"คอมพิวเตอร์"},
    {"QAbstractFileIconProvider", "Folder", u"โฟลเดอร์"},
    {"QAbstractFileIconProvider", "Drive", u"ไดรฟ์"},

    // The edit menu of every box.
    {"QLineEdit", "&Undo", u"เลิกทำ (&U)"},
    {"QLineEdit", "&Redo", u"ทำซ้ำ (&R)"},
    {"QLineEdit", "Cu&t", u"ตัด (&T)"},
    {"QLineEdit", "&Copy", u"คัดลอก (&C)"},
    {"QLineEdit", "&Paste", u"วาง (&P)"},
    {"QLineEdit", "Delete", u"ลบ"},
    {"QLineEdit", "Select All", u"เลือกทั้งหมด"},
};

// Builds the one string under which a text is stored and looked up. Storing and searching both go
// through here, so a change to the form of the key reaches both sides at once.
QString keyOf(const char* context, const char* source) {
    // The control character U+001F stands between the parts so that two different pairs cannot run
    // together into one key: without it, "ab" with "c" and "a" with "bc" would both read "abc".
    // Both parts are decoded as UTF-8 because a source need not be plain ASCII; the Pica unit's
    // name, for one, is not.
    return QString::fromUtf8(context) + QChar(0x1f) + QString::fromUtf8(source);
}

// Gives the hash made from the list. It is a function rather than a global object so that the hash
// exists by the time of the first lookup, whatever the order in which static objects are set up.
const QHash<QString, QString>& table() {
    // The language runs this initialiser once, even if two threads arrive together. The hash is
    // const afterwards, so later lookups only read it and need no lock.
    static const QHash<QString, QString> t = [] {
        QHash<QString, QString> h;
        // Inserting a key that is already there replaces its value, so if a context and source
        // were listed twice, the later line would win without any notice.
        for (const Entry& e : kEntries)
            h.insert(keyOf(e.context, e.source), QString::fromUtf16(e.thai));
        return h;
    }();
    // A reference to the static hash, valid until the program's statics are destroyed; callers
    // neither copy nor own it.
    return t;
}

// The translator object Qt asks. It loads no message file and holds no data of its own: each
// request goes to the shared hash, so creating one costs little.
class ToolkitThai : public QTranslator {
public:
    using QTranslator::QTranslator;
    // Called by Qt for texts of the whole application, not just the toolkit's, so most contexts
    // may well be unknown to the list. The disambiguation and the plural number are ignored: one
    // Thai text serves every use of a context and source.
    QString translate(const char* context, const char* source, const char*, int) const override {
        // A null string tells Qt that this translator has no answer, and the search goes on to the
        // next one. A lookup that finds nothing also gives a null string, because that is what the
        // hash returns by default. Returning an empty but non-null string instead would end the
        // search and leave a blank button or label.
        return context && source ? toolkitThai(context, source) : QString();
    }
    // The base class judges emptiness by loaded message data, of which there is none here. If it
    // reported empty, installTranslator would return false and would not send the LanguageChange
    // event that lets existing widgets take up the new texts.
    bool isEmpty() const override { return false; }
};

} // namespace

// Looks in the program's own list only; it does not ask the translation file, so an empty result
// does not mean that the text appears in English on screen. For example, "QFileDialog" with
// "&Open" is found, while the same context with "open" is not, because capitals and ampersand
// count.
QString toolkitThai(const char* context, const char* source) {
    // Searching with value() leaves the hash unchanged when the key is absent and returns a
    // default-made QString, which is null; the translator class relies on that.
    return table().value(keyOf(context, source));
}

// Call it once, after the application object has been made and before the first windows are built,
// so that they get their Thai from the start. Each call makes and installs new translators. The
// returned list has two entries when the translation file was found, one when it was not, and none
// without an application.
QList<QTranslator*> installToolkitThai() {
    QCoreApplication* app = QCoreApplication::instance();
    QList<QTranslator*> installed;
    // Without an application there is nothing to install on and no parent to own the translators,
    // so nothing is created.
    if (!app) return installed;
    // The application is the parent, so a translator that stays installed lives as long as it is
    // needed and the caller must not delete it.
    auto* shipped = new QTranslator(app);
    // The locale is named outright, so the machine's regional settings do not matter: the search
    // is for names such as qtbase_th_TH.qm and qtbase_th.qm in Qt's translations folder. The
    // install is tried only after a successful load. If either step fails the object is deleted at
    // once and left out of the result, and the function carries on, as the file is optional.
    if (shipped->load(QLocale(QLocale::Thai, QLocale::Thailand), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(shipped))
        installed << shipped;
    else
        delete shipped;
    // Made and installed whether or not the file was found, since the list is compiled in and
    // cannot be missing.
    auto* own = new ToolkitThai(app);
    // This must stay after the file's install. With the order reversed, the file's wording would
    // win wherever both hold a text, and the box buttons would lose the English names that the
    // program's messages refer to.
    QCoreApplication::installTranslator(own);
    installed << own;
    return installed;
}

} // namespace mrv
