#pragma once
// The page frame of a form: pages behind tabs, one in front at a time, each brought to the front by
// a click on its tab or by its key (F2, Ctrl+F3, ...: the caption's own key unless the form gives
// another). A page may have an entry step (run each time it is brought to the front; the first page is
// in front from the start, and a form does its own opening steps) and a leave step (run as another page
// comes to the front), both under the error handler; a disabled page cannot be brought to the front.
//
// Two looks: a row of tab buttons over the pages ("เจ้าหน้าที่ต่างๆ F2  เจ้าหน้าที่พัสดุ F3"), or the
// desktop's tab bar.
#include <QKeyCombination>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QStackedWidget;
class QTabWidget;

namespace mrv {

class Form;

class PageFrame : public QWidget {
    Q_OBJECT
public:
    enum class Look { Buttons, TabBar };
    explicit PageFrame(Look look = Look::Buttons, QWidget* parent = nullptr);

    // Adds a page; its key is the one its caption names at its end, unless one is given.
    int addPage(const QString& caption, QWidget* page, QKeyCombination key = {});
    void setEntryStep(int page, std::function<void()> step);
    void setLeaveStep(int page, std::function<void()> step);
    void setPageEnabled(int page, bool enabled);
    bool isPageEnabled(int page) const;

    // Binds the pages' keys on the form that holds the frame (once its pages are added). Keys of
    // button tabs press their buttons, so the box being left runs its leave rules first.
    void bindKeys(Form& form);
    // Whether the tab buttons take the focus (Buttons look; by default they do not).
    void setTabsTakeFocus(bool take);

    // Brings a page to the front: the leave step of the page in front, then the entry step of the
    // new one. A disabled page, or the page already in front, changes nothing.
    void showPage(int index);
    int currentPage() const;
    int count() const { return int(pages_.size()); }
    QString tabText(int index) const;
    QKeyCombination pageKey(int index) const { return pages_[size_t(index)].key; }
    // The tab button of a page (Buttons look; null for the tab bar).
    QAbstractButton* tab(int index) const { return pages_[size_t(index)].button; }
    QWidget* page(int index) const { return pages_[size_t(index)].widget; }

signals:
    void pageShown(int index);

private:
    struct Page {
        QString caption;
        QWidget* widget = nullptr;
        QAbstractButton* button = nullptr;
        QKeyCombination key;
        bool enabled = true;
        std::function<void()> entry, leave;
    };
    void arrive(int index);

    Look look_;
    std::vector<Page> pages_;
    QStackedWidget* stack_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    int current_ = -1;
    bool switching_ = false;
    bool tabsTakeFocus_ = false;
};

} // namespace mrv
