#pragma once
// The two alternating barcode scan boxes of one place, bound to the rules' ScanPair. A scanner
// types a code and ends it with Enter: each box clears itself when it gets the focus and is left
// on Enter, on Tab or a click elsewhere, or as soon as its 13th character is typed (a full box
// passes on by itself). The Enter the scanner sends after a box that passed on by itself is
// swallowed wherever it lands (the other box, a box or button of the form, a message box the scan
// brought up), so that it never acts there.
//
//   ScanBoxes* scan = new ScanBoxes(model.scanBoxes(), this);
//   scan->onLeft = [&](const QString& typed, bool full) { ...rules...; scan->next() or scan->close(); };
//   scan->open();
#include "catalogue/scan.h"

#include <QWidget>

#include <array>
#include <functional>

namespace mrv {
class txtdata;
}

namespace mrv::catalogue {

class ScanBoxes : public QWidget {
    Q_OBJECT
public:
    ScanBoxes(ScanPair& pair, QWidget* parent = nullptr);
    ~ScanBoxes() override;

    txtdata* box(int i) const { return boxes_[size_t(i)]; }
    // The box of the pair that shows now.
    txtdata* shownBox() const { return boxes_[size_t(pair_.shown())]; }
    bool isOpen() const { return open_; }

    // A scan starts: the first box, blank and focused.
    void open();
    // The scan goes on: the box the pair shows now comes up blank and takes the focus.
    void next();
    // The scan ended: both boxes hidden.
    void close();

    // The shown box was left with its text; `full` when it passed on by being typed full.
    std::function<void(const QString& typed, bool full)> onLeft;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void left(int box, bool full);
    void showShown();

    ScanPair& pair_;
    std::array<txtdata*, 2> boxes_{};
    bool open_ = false;
    bool moving_ = false; // the form moves the focus itself: no leave
};

} // namespace mrv::catalogue
