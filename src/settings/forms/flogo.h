#pragma once
// This machine's pictures: the login picture (mysystem.picture1) and the list of background
// pictures (screenpic, never deleted: a row is switched off instead). Every path taken names a good
// .jpg or .bmp picture, or is blank.
#include "db/cursor.h"
#include "ui/form.h"

#include <memory>

class QLabel;
class QPushButton;

namespace mrv {
class MasterGrid;
class txtdata;
} // namespace mrv

namespace mrv::settings {

class flogo : public Form {
    Q_OBJECT
public:
    explicit flogo(QWidget* parent = nullptr);
    ~flogo() override;

    txtdata* loginPath() const { return loginPath_; }
    QLabel* loginPreview() const { return loginPreview_; }
    QLabel* backgroundPreview() const { return backPreview_; }
    MasterGrid* grid() const { return grid_; }
    QPushButton* loginButton() const { return login_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* editButton() const { return edit_; }
    QPushButton* chooseButton() const { return choose_; }
    QPushButton* closeButton() const { return close_; }

private:
    void loginLeft();
    void chooseLogin();
    void storeLogin(const QString& path);
    void cellEdited(const QString& field, const QString& after);
    void previewPointed();
    void addRow();
    void choosePointed();

    // Opened by the form and closed with it.
    std::unique_ptr<db::Cursor> mysystem_, screenpic_;
    txtdata* loginPath_;
    QLabel *loginPreview_, *backPreview_;
    MasterGrid* grid_;
    QPushButton *login_, *add_, *delete_, *edit_, *choose_, *close_, *help_;
};

} // namespace mrv::settings
