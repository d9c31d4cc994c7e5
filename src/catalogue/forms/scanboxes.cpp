#include "catalogue/forms/scanboxes.h"

#include "catalogue/messages.h"
#include "core/errorhandler.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>

namespace mrv::catalogue {

namespace {

bool isEnter(const QKeyEvent* e) {
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool byUser(Qt::FocusReason r) {
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

// One box of the pair: no passing on to the next box of the form when full, the pair does that.
class ScanBox : public txtdata {
public:
    explicit ScanBox(QWidget* parent) : txtdata(parent) {
        setMask(QString(kScanWidth, QLatin1Char('X')));
        setToolTip(scanTip());
    }
    std::function<void(bool full)> leftBox;
    bool quiet = true;

protected:
    void focusInEvent(QFocusEvent* e) override {
        if (byUser(e->reason())) clear();
        txtdata::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override {
        txtdata::focusOutEvent(e);
        if (quiet || !byUser(e->reason())) return;
        // Left for another control: handled once the focus has settled there.
        QTimer::singleShot(0, this, [this] {
            if (!quiet && isVisible() && leftBox) leftBox(false);
        });
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (isEnter(e)) {
            e->accept();
            if (leftBox) leftBox(false);
            return;
        }
        const qsizetype before = text().size();
        QLineEdit::keyPressEvent(e);
        if (!e->text().isEmpty() && text().size() > before && text().size() >= width() && leftBox)
            leftBox(true);
    }
};

} // namespace

ScanBoxes::ScanBoxes(ScanPair& pair, QWidget* parent) : QWidget(parent), pair_(pair) {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        auto* b = new ScanBox(this);
        b->setMinimumWidth(150);
        b->hide();
        b->leftBox = [this, i](bool full) { runGuarded([&] { left(i, full); }); };
        boxes_[size_t(i)] = b;
        lay->addWidget(b);
    }
    qApp->installEventFilter(this);
}

ScanBoxes::~ScanBoxes() {
    qApp->removeEventFilter(this);
}

void ScanBoxes::left(int box, bool full) {
    if (!open_ || box != pair_.shown() || !onLeft) return;
    onLeft(boxes_[size_t(box)]->text(), full);
}

void ScanBoxes::showShown() {
    for (txtdata* b : boxes_)
        static_cast<ScanBox*>(b)->quiet = true;
    txtdata* now = shownBox();
    now->show();
    now->clear();
    now->setFocus(Qt::OtherFocusReason);
    for (txtdata* b : boxes_)
        if (b != now) b->hide();
    static_cast<ScanBox*>(now)->quiet = false;
}

void ScanBoxes::open() {
    open_ = true;
    showShown();
}

void ScanBoxes::next() {
    if (open_) showShown();
}

void ScanBoxes::close() {
    open_ = false;
    for (txtdata* b : boxes_) {
        static_cast<ScanBox*>(b)->quiet = true;
        b->hide();
    }
}

// The Enter after a box that passed on by itself is the scanner's: wherever it lands (a box or
// button of the form, a message box the scan brought up) it does nothing.
bool ScanBoxes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !qobject_cast<QWidget*>(watched))
        return QWidget::eventFilter(watched, event);
    auto* ke = static_cast<QKeyEvent*>(event);
    if (isEnter(ke)) {
        if (!pair_.enterActs()) return true;
    } else if (!ke->text().isEmpty()) {
        pair_.typed();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace mrv::catalogue
