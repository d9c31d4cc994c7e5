#pragma once
// The one form that shows any document declaration on the case the hub shows. It draws the
// declaration's pages in the shared page frame, each page's own part and each box by the widget
// registered for its kind (forms/kindwidgets.h), the signer blocks with their pickers, the buttons,
// link lists and element flags beside what they stand by, and the fixed wording; it forwards every
// edit, page, button, list and flag to the model and repaints from it. The model shows its messages
// through the session's message service; when it finds the case changed the form closes.
//
// Keys: the pages' keys (F2, F3, F4, ...); a key named by a button (its caption's end or its `key`)
// presses the one such button of the page in front, or the one outside the pages ("รายการ F5"); a
// "^H"-style key in an option's caption chooses that option with Ctrl; Esc (and the window's close
// box) is "จบ Esc": with nothing typed since the last save it stores nothing and asks nothing,
// otherwise it asks whether to save first (DocumentModel::requestClose).
//
// Opening a declaration on the case the hub shows:  documents::openDocument(requests::f2nob1());
#include "documents/declaration.h"
#include "documents/forms/formhost.h"
#include "documents/model.h"
#include "ui/form.h"

#include <map>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace mrv {
class PageFrame;
}

namespace mrv::documents {

class DocumentForm : public Form {
    Q_OBJECT
public:
    // The form on the case of the context; the model opens at once (see opened()).
    DocumentForm(const DocumentDef& def, const cases::CaseContext& context, DocumentHost& host,
                 ReportOutput& reports = sessionReports(), QWidget* parent = nullptr);
    ~DocumentForm() override;

    // False when the opening found no case or a changed one (its message was shown).
    bool opened() const { return opened_; }
    DocumentModel& model() { return *model_; }
    const DocumentModel& model() const { return *model_; }

    PageFrame* pages() const { return pages_; }
    // The widget of a box (a txtdata, txtbackground, MoneyBox, DateBox, QCheckBox, or the option's
    // frame); nullptr for a hidden box.
    QWidget* box(const QString& id) const;
    QRadioButton* option(const QString& box, int n) const;
    QAbstractButton* button(const QString& id) const;
    QCheckBox* flag(int n) const;
    QComboBox* link(const QString& id) const;
    QLabel* titleLine() const { return titleLine_; }
    QPushButton* closeButton() const { return close_; }

    // Every box, button, flag and label from the model.
    void repaint();

    // For the widgets of the kinds: a model call done (the form closes when the model did, else it
    // repaints); whether the form is painting (a widget's own signals then do not reach the model);
    // the object name of option n of a box; the save/print page's title line.
    void afterModel();
    bool painting() const { return painting_; }
    static QString optionName(const QString& box, int n) { return box + u'_' + QString::number(n); }
    void setTitleLabel(QLabel* l) { titleLine_ = l; }

private:
    void build();
    QWidget* buildPage(int page);
    QWidget* boxWidget(const Box& b, QWidget* parent);
    QWidget* buttonWidget(const Button& b, QWidget* parent);
    QWidget* linkWidget(const LinkList& l, QWidget* parent);
    QWidget* flagWidget(const Flag& f, QWidget* parent);
    void bindKeys();
    void pressOnPage(Qt::Key key);
    void leaveFocus();
    void paintBox(const Box& b);

    HiddenPrints prints_;
    std::unique_ptr<DocumentModel> model_;
    bool opened_ = false;
    bool painting_ = false;
    PageFrame* pages_ = nullptr;
    QLabel* titleLine_ = nullptr;
    QPushButton* close_ = nullptr;
    std::map<QString, QWidget*> boxes_;
    std::map<QString, QWidget*> cells_; // what hides with a box: its label, its buttons
    std::map<QString, QLabel*> labels_; // labels that follow the form's state
    // Signer captions and wording cells shown while their condition holds.
    std::vector<std::pair<QWidget*, When>> captions_;
    std::map<QString, QAbstractButton*> buttons_;
    std::map<int, QCheckBox*> flags_;
    std::map<QString, QComboBox*> links_;
};

// Runs the declaration's form modally on the case the hub shows, over the registered pickers.
void openDocument(const DocumentDef& def);

} // namespace mrv::documents
