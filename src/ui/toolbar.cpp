/*
 * Builds the main window's tool bar, places it at one of four edges and remembers that edge in
 * mysystem. A single table, indexed by button number from 1, supplies the pictures, captions and
 * menu codes that enabling, drawing and clicking all use. One shared State holds the window, the
 * present bar and the on switch; setToolbarWindow has to supply the window before showtool can
 * build a bar. Showing, hiding and moving replace the whole bar instead of changing it, and the
 * new one takes its edge from the stored row and its enabled buttons from State.
 */
#include "ui/toolbar.h"

#include "core/dispatcher.h"
#include "core/errorhandler.h"
#include "core/help.h"
#include "core/session.h"
#include "data/mysystem.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/error.h"
#include "ui/calendar.h"
#include "ui/deskcalculator.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>

namespace mrv {

namespace {

const QString kTitle = QStringLiteral("แถบเครื่องมือMarovin");
constexpr QSize kSquare(26, 26);
constexpr QSize kWide(260, 22);
constexpr int kSidePadding = 6; // each side of a wide button's text
// The width left for a side caption: 260 - 2 * 6 - 4 = 244 pixels.
constexpr int kSideText = kWide.width() - 2 * kSidePadding - 4;

// The pointers become null when Qt destroys the window or the bar, which is a child of the window,
// so code here tests them before use.
struct State {
    QPointer<QMainWindow> window;
    QPointer<zktool> tool;
    bool on = true;
};

State& state() {
    static State s;
    return s;
}

Qt::ToolBarArea areaOf(Edge e) {
    switch (e) {
    case Edge::Left:
        return Qt::LeftToolBarArea;
    case Edge::Right:
        return Qt::RightToolBarArea;
    case Edge::Bottom:
        return Qt::BottomToolBarArea;
    case Edge::Top:
        break;
    }
    return Qt::TopToolBarArea;
}

// Accepts "Alt+F2", "Alt+A" and "F1"; a lone "F", or an F followed by anything but a number, is an
// ordinary word.
bool isKeyName(const QString& word) {
    if (word.startsWith(QStringLiteral("Alt+"))) return true;
    if (word.size() >= 2 && word.front() == QLatin1Char('F')) {
        bool ok = false;
        word.mid(1).toInt(&ok);
        return ok;
    }
    return false;
}

// The words of a tooltip and its key name (empty when it ends with none).
std::pair<QString, QString> splitKey(const QString& tip) {
    // Only the last word can be a key. A tip ending in " Alt+F3" is split there, while one ending
    // in "(Toolbar)" stays whole with an empty key.
    const qsizetype blank = tip.lastIndexOf(QLatin1Char(' '));
    if (blank > 0 && isKeyName(tip.mid(blank + 1))) return {tip.left(blank), tip.mid(blank + 1)};
    return {tip, QString()};
}

// The manual is tested before the switch, so it stays usable when the bar is off. Buttons with
// code 0 have no menu entry to ask about and follow the switch alone.
bool buttonWorks(int n) {
    if (n == kToolButtons) return true; // the manual, also while an entry runs
    if (!state().on) return false;
    const int code = toolButtonDef(n).code;
    return code == 0 || menuEntryStands(code);
}

void applyEnabled() {
    if (zktool* t = state().tool)
        for (int n = 1; n <= kToolButtons; ++n)
            t->button(n)->setEnabled(buttonWorks(n));
}

// The cases are positions in the table of toolButtonDef, and exactly those whose code is 0. A row
// inserted or moved there shifts these numbers, and the last button must remain the manual for
// buttonWorks.
void click(int n) {
    switch (n) {
    case 1:
        runGuarded(moveToolbar);
        return;
    case 22:
        runGuarded(openCalculator);
        return;
    case 23:
        runGuarded(openCalendar);
        return;
    case 24:
        runGuarded([] { hw3(QStringLiteral("1"), QStringLiteral("คู่มือการใช้งาน")); });
        return;
    default:
        wmenu(toolButtonDef(n).code);
    }
}

// Opens a cursor of its own for each call, so the edge can be read or stored whether or not the
// session has mysystem among its work tables.
db::Cursor mysystemRow() {
    db::Database* db = session().database();
    if (!db) throw db::DbError(db::condition::kCannotOpen, QStringLiteral("the data is not open"));
    db::Cursor c(db->table(data::mysystem()));
    c.top();
    return c;
}

// The window's font, made smaller where needed, so that every side caption with its key fits its
// wide button, marks above and below the Thai letters included.
QFont fittingFont(QFont f) {
    auto fits = [](const QFont& font) {
        const QFontMetrics fm(font);
        // Two pixels are kept free of the button's 22, so a line may be at most 20 high.
        if (fm.height() > kWide.height() - 2) return false;
        for (int n = 1; n <= kToolButtons; ++n) {
            const auto [words, key] = splitKey(toolButtonDef(n).tip);
            // Measured with a single blank before the key, the narrowest form sideCaption can
            // return.
            const QString tight = key.isEmpty() ? words : words + QLatin1Char(' ') + key;
            if (fm.horizontalAdvance(tight) > kSideText) return false;
        }
        return true;
    };
    // A font set in points has no pixel size, so its line height serves as the starting size. The
    // sizes go down one by one and the first that fits wins; 7 is the smallest tried and is kept
    // even if it does not fit.
    int px = f.pixelSize() > 0 ? f.pixelSize() : QFontMetrics(f).height();
    for (; px > 6; --px) {
        f.setPixelSize(px);
        if (fits(f)) break;
    }
    return f;
}

} // namespace

const ToolButtonDef& toolButtonDef(int n) {
    static const std::array<ToolButtonDef, kToolButtons> defs{{
        {QStringLiteral("cd1.bmp"), QStringLiteral("เปลี่ยนตำแหน่งแถบเครื่องมือ (Toolbar)"), 0},
        {QStringLiteral("cd2_1.bmp"), QStringLiteral("แสดงผู้ใช้งานและระบบการทำงาน Alt+F2"), 101},
        {QStringLiteral("cd3_1.bmp"), QStringLiteral("กำหนดสังกัด/ที่อยู่ Alt+F3"), 105},
        {QStringLiteral("cd4.bmp"), QStringLiteral("กำหนดเจ้าหน้าที่ Alt+F5"), 106},
        {QStringLiteral("cd5.bmp"), QStringLiteral("กำหนดหน่วยงาน Alt+F6"), 107},
        {QStringLiteral("cd6.bmp"), QStringLiteral("กำหนดบุคลากร Alt+F7"), 111},
        {QStringLiteral("cd7.bmp"), QStringLiteral("กำหนดบริษัท/ห้าง/ร้าน ซื้อ-จ้าง ประจำ Alt+F8"), 112},
        {QStringLiteral("cd8.bmp"), QStringLiteral("กำหนดสินค้า/บาร์โค้ด Alt+F9"), 113},
        {QStringLiteral("cd9.bmp"), QStringLiteral("กำหนดภาพพื้นจอ Alt+F11"), 115},
        {QStringLiteral("cd10.bmp"), QStringLiteral("สำรองข้อมูล Alt+F12"), 117},
        {QStringLiteral("cd11.bmp"), QStringLiteral("ทะเบียน/ประเภท/ชนิด Alt+A"), 201},
        {QStringLiteral("cd12.bmp"), QStringLiteral("ทะเบียนคุมทรัพย์สิน Alt+B"), 202},
        {QStringLiteral("cd12_1.bmp"), QStringLiteral("รายงานมูลค่าทรัพย์สินสุทธิ Alt+D"), 203},
        {QStringLiteral("cd12_2.bmp"), QStringLiteral("รายงานทะเบียนทรัพย์สิน Alt+E"), 204},
        {QStringLiteral("cd12_3.bmp"), QStringLiteral("หาค่าเสื่อมราคา Alt+G"), 205},
        {QStringLiteral("cd16.bmp"), QStringLiteral("จัดซื้อ/จัดจ้าง Alt+I"), 206},
        {QStringLiteral("cd17.bmp"), QStringLiteral("พิมพ์วัสดุสิ้นเปลืองคงเหลือ 30 ก.ย. Alt+J"), 301},
        {QStringLiteral("cd18.bmp"), QStringLiteral("ทำผลการตรวจสอบวัสดุสิ้นเปลือง Alt+N"), 302},
        {QStringLiteral("cd19.bmp"), QStringLiteral("ทำขออนุญาติดำเนินงานตามโครงการ Alt+T"), 401},
        {QStringLiteral("cd20.bmp"), QStringLiteral("ปริมาณสูง-ต่ำ-เหลือ วัสดุสิ้นเปลือง Alt+U"), 402},
        {QStringLiteral("cd21.bmp"), QStringLiteral("ทะเบียนคุมใบสั่งซื้อ Alt+V"), 403},
        {QStringLiteral("cd31.bmp"), QStringLiteral("เครื่องคิดเลข"), 0},
        {QStringLiteral("cd32.bmp"), QStringLiteral("ปฏิทิน-ไดอารี่"), 0},
        {QStringLiteral("cd13.bmp"), QStringLiteral("วิธีใช้ F1"), 0},
    }};
    // A number outside the table, 0 included, throws std::out_of_range instead of reading past the
    // array.
    return defs.at(size_t(n - 1));
}

QString sideCaption(int n, const QFontMetrics& fm, int width) {
    const auto [words, key] = splitKey(toolButtonDef(n).tip);
    if (key.isEmpty()) return words;
    QString blanks(1, QLatin1Char(' '));
    // Pushes the key towards the right end. With words 150 wide, a key of 40, blanks of 4 and a
    // width of 244, it stops at 13 blanks, 242 in all. A caption already too wide keeps one blank
    // and is not cut.
    while (fm.horizontalAdvance(words + blanks + QLatin1Char(' ') + key) <= width)
        blanks += QLatin1Char(' ');
    return words + blanks + key;
}

Edge storedEdge() {
    const QString digit = mysystemRow().text(QStringLiteral("p_toolbar")).trimmed();
    if (digit == QStringLiteral("1")) return Edge::Left;
    if (digit == QStringLiteral("2")) return Edge::Right;
    if (digit == QStringLiteral("3")) return Edge::Bottom;
    // An empty field or any other text means the top, so a row never written to still gives a
    // valid edge.
    return Edge::Top;
}

void storeEdge(Edge e) {
    // Stores the enum's own number, which storedEdge reads back as a digit; renumbering Edge would
    // change the meaning of rows already saved.
    mysystemRow().replace(QStringLiteral("p_toolbar"), QString::number(int(e)));
}

Edge nextEdge(Edge e) {
    // The remainder closes the circle: 3 gives 4 % 4 = 0.
    return Edge((int(e) + 1) % 4);
}

zktool::zktool(QWidget* parent) : QToolBar(kTitle, parent) {
    setObjectName(QStringLiteral("tool"));
    // Its edge is chosen by button 1 and kept per machine, so the user does not drag it elsewhere.
    setMovable(false);
    setFloatable(false);
    for (int n = 1; n <= kToolButtons; ++n) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("cd%1").arg(n));
        b->setAutoDefault(false);
        // A click on the bar leaves the keyboard focus in the field the user was working in.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [n] { click(n); });
        addWidget(b);
        buttons_[size_t(n - 1)] = b;
    }
}

// Side edges get wide text buttons without icons or tooltips; top and bottom get small square ones
// with a picture. Each branch also resets what the other sets, so a bar can be dressed again for
// another edge.
void zktool::dress(Edge e) {
    edge_ = e;
    const bool side = e == Edge::Left || e == Edge::Right;
    setOrientation(side ? Qt::Vertical : Qt::Horizontal);
    // Without a session the folder is empty, and the square buttons then show their numbers.
    const QString folder = hasSession() ? session().programFolder : QString();
    const QFont sideFont = side ? fittingFont(font()) : QFont();
    for (int n = 1; n <= kToolButtons; ++n) {
        QPushButton* b = button(n);
        const ToolButtonDef& d = toolButtonDef(n);
        if (side) {
            b->setIcon(QIcon());
            b->setToolTip(QString());
            b->setFixedSize(kWide);
            b->setStyleSheet(
                QStringLiteral("QPushButton { text-align: left; padding: 0px %1px; }").arg(kSidePadding));
            b->setFont(sideFont);
            // Measured in the same font the button has just been given; another font would put the
            // keys out of line.
            b->setText(sideCaption(n, QFontMetrics(sideFont), kSideText));
            continue;
        }
        b->setFont(QFont());
        b->setStyleSheet(QString());
        b->setFixedSize(kSquare);
        b->setToolTip(d.tip);
        const QString file = QDir(folder).filePath(d.picture);
        QPixmap picture;
        if (!folder.isEmpty() && QFileInfo(file).isFile() && picture.load(file)) {
            b->setIcon(QIcon(picture));
            // The picture is scaled to 26 - 6 = 20 pixels a side, leaving a rim inside the button.
            b->setIconSize(kSquare - QSize(6, 6));
            b->setText(QString());
        } else {
            // No picture: its number says which button it is; the tooltip says the rest.
            b->setIcon(QIcon());
            b->setText(QString::number(n));
        }
    }
}

void setToolbarWindow(QMainWindow* window) {
    State& st = state();
    if (st.tool) {
        st.tool->hide();
        // The old bar is taken off its window before st.window is overwritten below.
        if (st.window) st.window->removeToolBar(st.tool);
        st.tool->deleteLater();
        st.tool = nullptr;
    }
    st.window = window;
    // A new window starts with the bar switched on, whatever state the last one ended in. No bar
    // is built here; that waits for showtool.
    st.on = true;
    if (!hasSession()) return;
    if (window)
        session().hooks.enableToolbar = [](bool on) { enatool(on); };
    else
        session().hooks.enableToolbar = {};
}

// The wish is recorded in tool1 even when there is no window yet. With shown false a bar is still
// built, only hidden, so tool() has one to return.
void showtool(bool shown) {
    State& st = state();
    session().tool1 = shown;
    if (!st.window) return;
    if (st.tool) {
        // Made anew in its place; the old one may be the sender of the click that got us here.
        st.tool->hide();
        st.window->removeToolBar(st.tool);
        st.tool->deleteLater();
        st.tool = nullptr;
    }
    auto* t = new zktool(st.window);
    const Edge e = storedEdge();
    st.window->addToolBar(areaOf(e), t);
    t->dress(e);
    st.tool = t;
    // Has to follow the assignment of st.tool, through which applyEnabled finds the bar. A bar
    // made while the switch is off thus starts with only the manual enabled.
    applyEnabled();
    t->setVisible(shown);
}

void sh_tool() {
    showtool(!session().tool1);
}

void enatool(bool on) {
    // Kept in the shared state, so the switch outlasts the bar and also holds for one built later.
    state().on = on;
    applyEnabled();
}

bool toolbarEnabled() {
    return state().on;
}

zktool* tool() {
    return state().tool;
}

// Hides the bar, stores the next edge, then builds again, since showtool reads its place from the
// row. It ends with the bar shown even if it was hidden before.
void moveToolbar() {
    showtool(false);
    storeEdge(nextEdge(storedEdge()));
    showtool(true);
}

} // namespace mrv
