/*
 * Builds the hub's board of document buttons, one tab page for each group and a last page of
 * advice text. The buttons come from boardButtons(), columnsOf() says where they stand, and
 * buildPage() creates them and records them in buttons_ by page and number. A click and a
 * Ctrl+letter key end in the same press_ callback, which the owner supplies. Enabling and the
 * letter keys look buttons up in buttons_, so the pages must be built first, as the constructor
 * does.
 */
#include "cases/forms/hubboard.h"

#include "core/errorhandler.h"
#include "ui/form.h"
#include "ui/pageframe.h"
#include "ui/thaifont.h"
#include "ui/zkclass.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::cases {

namespace {

// Indexed by page - 1 and used with Ctrl: page 1 is Ctrl+F2, page 2 is Ctrl+F3. A page beyond the
// fifth would need a key added here.
constexpr Qt::Key kPageKeys[] = {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6};

// Where a page's buttons stand: columns of button numbers, read down then across as they are
// numbered; the labels of the page stand under the last column (0 in a column).
std::vector<std::vector<int>> columnsOf(int page) {
    switch (page) {
    case 1:
    case 3:
        return {{1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15}, {16, 17, 18, 19, 20, 21, 0}};
    case 2:
        return {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {0}};
    }
    // Page 4 and the advice page are laid out by buildPage() itself and do not ask for columns.
    return {};
}

} // namespace

QString boardAdvice() {
    return QStringLiteral(
        "เอกสารของการจัดซื้อ/จัดจ้างด้วยวิธีอื่นนอกจากวิธีเฉพาะเจาะจง มีจำนวนมากและเปลี่ยนแปลงได้มาก "
        "(ผู้เสนอราคาหลายราย รายการหลายรายการ) จึงไม่ได้จัดทำไว้ในโปรแกรมนี้ ให้จัดทำด้วยโปรแกรมประมวลผลคำ "
        "โปรแกรมตารางคำนวณ หรือระบบการจัดซื้อจัดจ้างภาครัฐ แต่ยังต้องบันทึกใบเสร็จและโอนใบเสร็จลงทะเบียนในโปรแกรมนี้ "
        "เพื่อให้บัญชีวัสดุสิ้นเปลืองและทะเบียนคุมทรัพย์สินถูกต้อง  เอกสารของวิธีเฉพาะเจาะจงที่ใช้กับวิธีอื่นได้ "
        "ก็นำไปใช้ได้\n"
        "ขั้นตอนการทำงานในฟอร์มนี้\n"
        "     1. แก้ไขใบเสร็จ\n"
        "     2. โอนใบเสร็จลงทะเบียน\n"
        "     3. พิมพ์ทะเบียนคุมทรัพย์สิน และทะเบียนครุภัณฑ์ที่สร้างจากทะเบียนคุมทรัพย์สิน "
        "ซึ่งนำเลขทะเบียนไปเขียนไว้ที่พัสดุได้\n"
        "     4. จัดทำหลักฐานต่างๆ\n"
        "หากมีข้อผิดพลาด ให้ถอนใบเสร็จออกจากการลงทะเบียนด้วยขั้นตอนที่ 2 แล้วทำขั้นตอนที่ 1 ถึง 4 ใหม่");
}

HubBoard::HubBoard(Form& form, Press press, QWidget* parent)
    : QWidget(parent), form_(form), press_(std::move(press)) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    frame_ = new PageFrame(PageFrame::Look::Buttons, this);
    lay->addWidget(frame_);
    for (int page = 1; page <= kAdvicePage; ++page)
        frame_->addPage(pageCaption(page), buildPage(page),
                        QKeyCombination(Qt::ControlModifier, kPageKeys[page - 1]));
    for (int i = 0; i < frame_->count(); ++i)
        frame_->tab(i)->setFixedHeight(thaiLine(frame_->tab(i)->font()).height() + 6);
    // Pages count from 1 outside this class and from 0 in the frame; this signal, showPage() and
    // page() each convert between the two.
    connect(frame_, &PageFrame::pageShown, this, [this](int index) { emit pageTurned(index + 1); });
}

// The row is found by its object name inside the frame, so the result is null if no layout there
// is called "tabs".
QHBoxLayout* HubBoard::tabRow() const {
    return frame_->findChild<QHBoxLayout*>(QStringLiteral("tabs"));
}

QWidget* HubBoard::buildPage(int page) {
    auto* w = new QWidget(this);
    // A size smaller than the rest of the hub: a page of twenty-one documents fits a small screen.
    // Set on each control: buttons and labels take the desktop's font of their kind, not the page's.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() - 1);
    // Hands the widget back, so that it can be shrunk within the call that adds it to a layout.
    auto smaller = [&small](QWidget* x) {
        x->setFont(small);
        return x;
    };
    if (page == kAdvicePage) {
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(4, 4, 4, 4);
        auto* text = new lbitem(boardAdvice(), w);
        smaller(text);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        // The document pages set the board's height; the advice fits in it.
        text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        l->addWidget(text);
        advice_ = text;
        return w;
    }
    auto* grid = new QGridLayout(w);
    grid->setContentsMargins(0, 2, 0, 0);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    const QStringList labels = pageLabels(page);
    // Creates button n of this page and enters it in buttons_. boardButtons() must have an entry
    // for each number a layout asks for, as b is used without a test. The click handler keeps the
    // pointer b, so that list has to outlive the board.
    auto key = [this, w, page, &smaller](int n) {
        const BoardButton* b = nullptr;
        for (const BoardButton& x : boardButtons())
            if (x.page == page && x.number == n) b = &x;
        auto* button = new QPushButton(b->caption, w);
        smaller(button);
        // Lower than the desktop's own: eight rows of them stand under the tabs on a 600-line screen.
        button->setFixedHeight(thaiLine(button->font()).height() + 6);
        button->setToolTip(tipText(b->tip));
        // The buttons are reached with Tab, but a mouse click does not move the focus to them.
        button->setFocusPolicy(Qt::TabFocus);
        form_.onClick(button, [this, b] { press_(*b); });
        buttons_[{page, n}] = button;
        return button;
    };
    // Buttons 1 to 4 fill columns 0 to 3 of the first row. The label and buttons 5 and 6 take
    // columns 0 to 2 of the second, and the empty column 4 takes up the spare width.
    if (page == 4) {
        // "Others =>" points at the quotation and the other documents.
        for (int n = 1; n <= 4; ++n)
            grid->addWidget(key(n), 0, n - 1);
        auto* others = new lbitem(labels.value(0), w);
        others->setTextFormat(Qt::PlainText);
        grid->addWidget(smaller(others), 1, 0, Qt::AlignRight);
        grid->addWidget(key(5), 1, 1);
        grid->addWidget(key(6), 1, 2);
        grid->setColumnStretch(4, 1);
    } else {
        // A number places a button and moves one row down; 0 places the page's labels in what is
        // left of the column. On page 1 the third column puts buttons 16 to 21 in rows 0 to 5, and
        // the labels start at row 6 and run to the bottom edge (row span -1).
        int column = 0;
        for (const std::vector<int>& numbers : columnsOf(page)) {
            int row = 0;
            for (int n : numbers) {
                if (n > 0) {
                    grid->addWidget(key(n), row++, column);
                    continue;
                }
                auto* l = new QVBoxLayout;
                l->setSpacing(0);
                for (const QString& line : labels)
                    l->addWidget(smaller(new lbitem(line, w)));
                l->addStretch();
                grid->addLayout(l, row, column, -1, 1);
            }
            ++column;
        }
    }
    // rowCount() is one past the last row used, so the stretch goes to an empty row and the
    // buttons stay together at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    return w;
}

// Null for a page and number with no button; setEnabledBy() and pressLetter() rely on that to skip
// such entries.
QPushButton* HubBoard::button(int page, int number) const {
    auto it = buttons_.find({page, number});
    return it == buttons_.end() ? nullptr : it->second;
}

void HubBoard::showPage(int page) {
    frame_->showPage(page - 1);
}

int HubBoard::page() const {
    return frame_->currentPage() + 1;
}

void HubBoard::setEnabledBy(const std::function<bool(const BoardButton&)>& enabled) {
    for (const BoardButton& b : boardButtons())
        if (QPushButton* w = button(b)) w->setEnabled(enabled(b));
}

// Twenty-one letters, A to V without J, as many as the fullest page has buttons. The key is
// counted from Key_A: K is 10 further on, which gives Key_K. Each letter is bound once for the
// whole board, and pressLetter() finds the page when the key is pressed.
void HubBoard::bindKeys(Form& form) {
    frame_->bindKeys(form);
    for (QChar letter : QStringLiteral("ABCDEFGHIKLMNOPQRSTUV"))
        form.bindKey(QKeyCombination(Qt::ControlModifier, Qt::Key(Qt::Key_A + (letter.unicode() - u'A'))),
                     [this, letter] { pressLetter(letter); });
}

// Looks the letter up on the page now showing. Answers false, with nothing pressed, when the page
// has no such button or it is disabled or hidden within the form.
bool HubBoard::pressLetter(QChar letter) {
    const BoardButton* b = buttonOfKey(page(), letter);
    QPushButton* w = b ? button(*b) : nullptr;
    if (!w || !w->isEnabled() || !w->isVisibleTo(&form_)) return false;
    // The focus moves before the click, because the click may open another form; the button then
    // already holds the focus in this one.
    w->setFocus(Qt::ShortcutFocusReason);
    w->click();
    return true;
}

} // namespace mrv::cases
