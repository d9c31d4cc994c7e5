#pragma once
// The main menu: five pads, each opened by its Alt key, whose working bars run the dispatcher with
// their codes; the help pad's bars, the toolbar toggle and the exit call their procedures directly.
// A bar marked skipped is disabled while any form is open; a bar whose entry has no form is disabled
// always.
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QShortcut>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMainWindow;

namespace mrv {

class MainMenu : public QObject {
    Q_OBJECT
public:
    // Empties the window's menu bar and installs the pads on it.
    explicit MainMenu(QMainWindow& window);
    ~MainMenu() override;

    // The pads in order, 0..4: "จัดการระบบ", "ทะเบียนและจัดซื้อ/จัดจ้าง", "ตรวจสอบพัสดุประจำปี", "แสดง/พิมพ์",
    // "วิธีใช้".
    QMenu* pad(int index) const { return pads_.at(size_t(index)); }
    int padCount() const { return int(pads_.size()); }
    // The sub-menu "ทะเบียนทรัพย์สิน".
    QMenu* assetMenu() const { return assets_; }
    // The bar of a menu code, or of a caption; null when none.
    QAction* bar(int code) const;
    QAction* bar(const QString& caption) const;
    // Opens a pad as its Alt key does.
    void openPad(int index);

    // Enables the bars as the forms now open allow.
    void refresh();

private:
    struct Bar {
        QPointer<QAction> action;
        int code;     // 0 for the bars that call their procedure directly
        bool skipped; // disabled while a form is open
        std::function<bool()> available;
    };
    QAction* add(QMenu* menu, const QString& caption, const QKeySequence& key, int code, bool skipped,
                 std::function<void()> run = {}, std::function<bool()> available = {});

    QPointer<QMenuBar> menuBar_;
    std::vector<QPointer<QMenu>> pads_;
    QMenu* assets_ = nullptr;
    std::vector<Bar> bars_;
    std::vector<QPointer<QShortcut>> padKeys_;
};

// A form is open: an entry runs, or a modal form stands over the main window.
bool formOpen();

// The menu and the toolbar of the main window (AppHooks::installMenu), and taken away again at the
// final quit (AppHooks::removeMenu).
void installMainMenu(QMainWindow& window);
void removeMainMenu();
MainMenu* mainMenu();

} // namespace mrv
