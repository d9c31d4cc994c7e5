#pragma once
// The issues of one receiver on the account snapshot: to a department (ftb115) or, in ftb121, to a
// person; of the account's kind with its total issued, or of all kinds. The receiver is chosen with
// the picker (F7) or, for a department, by scanning its barcode (F12, three characters, "0" ends);
// F9 prints the list from the clicked row (one page) or whole. Closing puts the snapshot back on the
// account's kind for the account view.
#include "catalogue/issues.h"
#include "ui/form.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mrv {
class MasterGrid;
class txtbackground;
} // namespace mrv

namespace mrv::catalogue {

class ftb115 : public Form {
    Q_OBJECT
public:
    explicit ftb115(QWidget* parent = nullptr) : ftb115(ReceiverKind::Department, parent) {}
    ~ftb115() override;

    IssueList& list() { return list_; }
    MasterGrid* grid() const { return grid_; }
    QRadioButton* allKindsOption() const { return allKinds_; }
    QRadioButton* oneKindOption() const { return oneKind_; }
    QWidget* kindPanel() const { return kindPanel_; }
    txtbackground* typeNumberBox() const { return typeNumber_; }
    txtbackground* kindNumberBox() const { return kindNumber_; }
    txtbackground* totalBox() const { return total_; }
    txtbackground* receiverIdBox() const { return receiverId_; }
    // The department's short name, or the person's rank and name.
    txtbackground* receiverNameBox() const { return receiverName_; }
    txtbackground* rankBox() const { return rank_; }
    QLabel* modeLabel() const { return modeLabel_; }
    QLabel* scanHint() const { return scanHint_; }
    QPushButton* chooserButton() const { return chooser_; }
    QPushButton* scanButton() const { return scan_; }
    // The scan box now shown (null outside the scan).
    QLineEdit* scanBox();
    QPushButton* printButton() const { return print_; }
    QPushButton* closeButton() const { return close_; }

    void reject() override;

protected:
    ftb115(ReceiverKind kind, QWidget* parent);
    void closeEvent(QCloseEvent* e) override;

private:
    void refresh();
    void choose();
    void startScan();
    void scanFinished(int box, bool full);
    void endScan();
    void enableAll(bool on);
    void print();

    IssueList list_;
    MasterGrid* grid_ = nullptr;
    QRadioButton *allKinds_, *oneKind_;
    QWidget* kindPanel_;
    txtbackground *typeNumber_, *typeName_, *kindNumber_, *kindName_, *total_;
    txtbackground *receiverId_, *receiverName_, *rank_ = nullptr;
    QLabel *modeLabel_, *scanHint_;
    QPushButton *chooser_, *scan_ = nullptr, *print_, *close_;
    std::array<QLineEdit*, 2> scanBoxes_{};
};

} // namespace mrv::catalogue
