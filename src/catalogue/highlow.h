#pragma once
// The high/low report (frehilo, menu 402) without the window: for every consumable kind of the
// chosen year its highest and lowest levels as the catalogue keeps them and what remains by its
// account, for all kinds or for the kinds below their lowest level, 35 kinds a page through
// rechk103. Each report builds the account snapshot afresh and numbers every kind there.
#include "catalogue/listpager.h"
#include "catalogue/printchoices.h"

#include "core/services.h"
#include "db/database.h"
#include "db/decimal.h"

#include <QDate>
#include <QString>

#include <optional>

namespace mrv::catalogue {

// A kind's stock-level line, 167 characters: type number "/" kind number "/" last account page (20,
// left), the trimmed type and kind names joined by "/" (101), highest, lowest and remaining (12 each,
// right, 2 decimals), unit (10).
QString stockLevelLine(const QString& type, const QString& kind, int pages, const QString& typeName,
                       const QString& kindName, const Decimal& highest, const Decimal& lowest,
                       const Decimal& remaining, const QString& unit);

// The report of year yy into `pager`, on a snapshot built for it; only the kinds whose remaining
// quantity is below their lowest level when `belowLowestOnly`. False when the user stopped it.
bool runHighLow(db::Database& db, int yy, bool belowLowestOnly, ListPager& pager);

class HighLowReport {
public:
    // The summary date starts as this machine's date.
    HighLowReport();

    QString title() const;
    const QDate& summaryDate() const { return date_; }
    // The date box: the Thai date with its weekday; while edited, dd/mm/yyyy of the Buddhist era.
    QString dateText() const;
    QString dateForEditing() const;
    // The box left with what was typed under its mask: a date that is no date, or of the Christian
    // year 1602 or earlier, gives the message and leaves the summary date as it was.
    std::optional<Message> dateLeft(const QString& typed);
    // The picture button: the server's date kaddress.curentday.
    void takeServerDate();

    // "ทั้งหมด F8" and "คงเหลือน้อยกว่าต่ำสุด F9": dta(1) the report's title, dta(2) the summary-date line,
    // the buffer blanked, then the report (with a PDF target page n goes to <pdfStem>-<n>.pdf).
    bool print(bool belowLowestOnly, PrintTarget target, const QString& pdfStem = {});

    static QString reportTitle(bool belowLowestOnly, const QString& yy);
    QString dateLine() const;

    struct Screen {
        PrintFormTexts form;
        QString dateLabel, serverTip, allButton, belowButton;
        Message paperAdvice;
        HelpRef help;
    };
    static Screen screen();

private:
    QDate date_;
};

// The refusal of a wrong summary date.
Message wrongDate();

} // namespace mrv::catalogue
