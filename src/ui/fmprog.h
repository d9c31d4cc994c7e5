#pragma once
// The about box: five pages chosen by their tabs or by F2 to F6, the program's name and version with
// the key to the colours of the document forms' data boxes, the reasons and the kinds of a version
// step, and the version history. The toolbar waits while it is open.
#include "ui/form.h"

#include <QStringList>

#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace mrv {

class PageFrame;

struct VersionStep {
    QString version;     // "V4.00.3", "V4.01"
    QStringList changes; // one line per change
    int page;            // the about box's page that holds it, 2..5
};
// V4.00.1 to V4.04.1, in order.
const std::vector<VersionStep>& versionHistory();
// "V4.00.3  ปรับโปรแกรมเล็กน้อยครั้งที่ 3" or "V4.01  ปรับโปรแกรมใหญ่ ครั้งที่ 1".
QString versionHeading(const QString& version);
// The heading and the change lines, indented by eight blanks, numbered where there are several.
QString versionText(const VersionStep& step);

class fmprog : public Form {
    Q_OBJECT
public:
    explicit fmprog(QWidget* parent = nullptr);

    PageFrame* pages() const { return pages_; }
    // The text of a history page (2..5).
    QPlainTextEdit* pageText(int page) const { return texts_[size_t(page - 2)]; }
    // The three sample boxes of page 1.
    QLineEdit* sample(int n) const { return samples_[size_t(n - 1)]; }
    QPushButton* okButton() const { return ok_; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QWidget* firstPage();
    PageFrame* pages_;
    std::vector<QPlainTextEdit*> texts_;
    std::vector<QLineEdit*> samples_;
    QPushButton* ok_;
    bool toolbarOff_ = false;
};

void openFmprog();

} // namespace mrv
