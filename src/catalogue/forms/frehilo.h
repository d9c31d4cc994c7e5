#pragma once
// The high/low report (menu 402): for every consumable kind of the year its highest and lowest
// levels and what remains by its account, for all kinds (F8) or only those below their lowest
// level (F9), 35 kinds a page through rechk103 under a summary date the user may set.
#include "catalogue/highlow.h"
#include "ui/form.h"

class QPushButton;

namespace mrv {
class DateBox;
}

namespace mrv::catalogue {

void openFrehilo();

class frehilo : public Form {
    Q_OBJECT
public:
    explicit frehilo(QWidget* parent = nullptr);

    HighLowReport& report() { return report_; }
    DateBox* dateBox() const { return date_; }
    QPushButton* serverDateButton() const { return server_; }
    QPushButton* allButton() const { return all_; }
    QPushButton* belowButton() const { return below_; }
    QPushButton* paperButton() const { return paper_; }
    QPushButton* closeButton() const { return close_; }

    bool print(bool belowLowestOnly, PrintTarget target = PrintTarget::Preview, const QString& pdfStem = {});

private:
    HighLowReport report_;
    DateBox* date_;
    QPushButton *server_, *all_, *below_, *paper_, *close_, *help_;
};

} // namespace mrv::catalogue
