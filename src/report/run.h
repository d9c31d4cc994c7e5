#pragma once
// The laying out of one print (layOut): its state, and its rules one concern a file, as each group
// below names. Private to the engine: only src/report's own files include it.

#include "report/document.h"

#include <QImage>
#include <QPointF>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace mrv::report {

using db::Value;

// What an operation is to a page break: drawn by a signer's block (its date, a second position), by
// an item kept with what stands above it, or by a blank row at a table's foot (which gives way first).
enum Hold : std::uint8_t { kSigner = 1, kKept = 2, kFiller = 4 };
using Holds = std::vector<std::uint8_t>;

// Which of the operations a signer's block drew: their fill lines keep the room to sign above them.
inline std::vector<bool> signersOf(const Holds& holds) {
    std::vector<bool> out(holds.size());
    for (size_t i = 0; i < holds.size(); ++i)
        out[i] = (holds[i] & kSigner) != 0;
    return out;
}

class Run : public EvalContext {
public:
    Run(const Layout& layout, DataSource& data, const RenderRequest& request)
        : layout_(layout), data_(data), request_(request) {}

    Document go();

    // ---- what expressions read (run.cpp) ----
    std::optional<Value> field(const QString& table, const QString& name) override;
    std::optional<Value> name(const QString& id) override;
    Value dta(int slot) override;
    int printMode() override;
    bool flag(int element) override;
    int page() override;
    int pages() override;
    bool lastPage() override;
    Value total(const QString& name) override;
    Value group(const QString& name) override;

private:
    struct BandOut {
        double height = 0;
        double moved = 0; // how far its ink moved down to clear what it would meet (ink.h)
        bool skipped = false;
        std::vector<Op> ops;
        Holds holds;                                   // what each of them is to a page break
        std::vector<std::pair<double, double>> blocks; // from left to right, each signer's block
        // The tables its repeats laid out: a ghost line from a table's rows' top to their foot (moved
        // with them as the band's texts move), the heads above them and the blank rows at its foot.
        struct TableMark {
            size_t mark = 0;           // of ops
            std::vector<size_t> heads; // of ops
            double headsHeight = 0, dy = 0;
            int blanks = 0;
        };
        std::vector<TableMark> tables;
    };
    // A table of the page's body: its rows from top to bottom, the last `blanks` of them blank, and
    // its heads (placed above a top of 0) to print again above the rows a page carries on.
    struct Table {
        double top = 0, bottom = 0, dy = 0, headsHeight = 0;
        int blanks = 0;
        std::vector<Op> heads;
        bool parted = false; // carried on from a page that holds its first rows
    };

    // ---- the run over the rows, groups and totals (run.cpp) ----
    [[noreturn]] void fail(const QString& item, const QString& detail) const;
    void readSwitches();
    void readNames();
    void startGroups(bool firstRow);
    void endGroups(size_t outer);
    void addToTotals();

    // ---- where a page ends and what goes with it (pagebreak.cpp) ----
    void beginPage();
    void closePage(bool last);
    void put(const Band& band);
    void place(const Band& band);
    BandOut laid(const Band& band);
    void clearOfPage(BandOut& out);
    double needed(const Band& band, const BandOut& out) const;
    void flowOver();
    double overflowTop() const;
    static double inkFoot(const std::vector<Op>& ops, size_t from = 0);
    // A row of the body's text: its lines side by side (within 1 mm of one baseline).
    struct Row {
        double top = 0, baseline = 0, foot = 0;
        bool signer = true; // only signers' lines
        bool kept = false;  // a line of an item kept with what stands above it
    };
    std::vector<Row> rowsOfPage(size_t from) const;
    static bool carriesWhatItSigns(const BandOut& out);
    static std::vector<size_t> ownTextAbove(const BandOut& out);
    static double signersTop(const BandOut& out);
    // What opens the next page at a cut: rows[from], or a band that follows the page's rows, a signer's
    // or one that opens with a kept item.
    enum class Opens { Row, Signer, Kept };
    static bool opensKept(const BandOut& out);
    double cutBefore(const std::vector<Row>& rows, size_t from, double floor, Opens opens = Opens::Row) const;
    static std::optional<std::pair<double, double>> frameOf(const Op& op);
    double frameAbove(double top, double floor) const;
    double clearOfFrames(double cut, double floor) const;
    double takeFrom(double cut, size_t from, std::vector<Op>& carried, Holds& holds);
    void newPage(std::vector<Op>& carried, const Holds& holds, double height);
    bool blankRowsGiveWay(double need);
    void append(BandOut& out);
    static void holdSignersDates(BandOut& out);
    static std::pair<double, double> spanOf(const Op& op);

    // ---- what a band draws: its items in order, moved by what grew above them (band.cpp) ----
    BandOut evalBand(const Band& band, double top);
    static void mark(BandOut& out, size_t begin, Hold hold);
    // Where a text stands (also one not drawn in this mode, whose place a text following it needs).
    struct PlacedText {
        QPointF origin;
        std::shared_ptr<const TextBlock> block;
    };
    double evalItems(const std::vector<Item>& items, const QPointF& origin, double bandTop, BandOut& out);
    static void endDotsBefore(BandOut& out, std::vector<std::pair<size_t, size_t>>& placed, size_t lead,
                              const PlacedText& t);
    static bool isContainer(const Item& item);
    static double grows(const Item& item);
    static double topOf(const Item& item);
    static double footOf(const Item& item);
    static bool standsBelow(const Item& item, double top, double foot);
    static bool isRule(const Item& item);
    static bool spans(const Item& item, double top, double foot);
    static void stretch(std::vector<Op>& ops, std::pair<size_t, size_t> range, double by);
    // Names bound while a scope is open; closing it unbinds them and restores the enclosing scope.
    struct Scope {
        Run& run;
        size_t size, outer;
        explicit Scope(Run& r, bool fresh) : run(r), size(r.vars_.size()), outer(r.scope_) {
            if (fresh) run.scope_ = size;
        }
        ~Scope() {
            run.vars_.resize(size);
            run.scope_ = outer;
        }
    };
    void repeat(const Item& item, const QPointF& origin, double bandTop, BandOut& out);
    void use(const Item& item, const QPointF& origin, double bandTop, BandOut& out);

    // ---- what one item draws (items.cpp) ----
    static double pitchOf(const Item& item);
    static int heldLines(const Item& item, double pitch);
    void evalItem(const Item& item, const QPointF& origin, double bandTop, BandOut& out);
    bool laysForm(const Item& item) const;
    bool laysData(const Item& item) const;
    struct Ghosts {
        bool text, dots;
    };
    double floorOf(const Item& item) const;
    bool isCell(const Item& item) const;
    std::shared_ptr<const TextBlock> block(const Item& item, const QString& value);
    void text(const Item& item, const QString& value, bool showDots, const QPointF& origin, double bandTop,
              BandOut& out, Ghosts ghosts = {false, false});
    QImage image(const QString& path);
    void picture(const Item& item, const QPointF& origin, BandOut& out);
    void barcode(const Item& item, const QPointF& origin, BandOut& out);

    // ---- what the page then adjusts: the fill lines' room, the count of the pages (pageadjust.cpp) ----
    void clearFills();
    struct Read {
        QString table, name;
        std::optional<Value> value;
    };
    // A page band that read pages(), as it was laid out: where its operations stand and what it read.
    struct Deferred {
        const Band* band = nullptr;
        double top = 0;
        size_t page = 0, begin = 0, count = 0; // its operations on its page
        std::vector<size_t> serials;           // its texts' serials, to find them there
        bool last = false;
        std::map<QString, Value> totals, groups;
        std::vector<Read> fields;
        std::vector<Op> laid = {}; // its operations as laid out, to see what moved them since
    };
    BandOut pageBand(const Band& band, double top);
    std::optional<Value> readField(const QString& table, const QString& name);
    void resolvePages();
    static bool standsWhereLaid(const std::vector<Op>& ops, const Deferred& d);

    const Layout& layout_;
    DataSource& data_;
    RenderRequest request_;
    Document doc_;

    int mode_ = 2;
    QString flags_;
    bool lastPage_ = false;
    double y_ = 0, bodyStart_ = 0, footerTop_ = 0;
    std::map<QString, Value> totals_;
    std::map<QString, Value> groupKeys_;
    std::vector<std::pair<QString, Value>> vars_; // repeat indexes and fragment parameters, innermost last
    size_t scope_ = 0;                            // where the innermost fragment's names begin
    size_t serial_ = 0;                           // the texts placed so far
    double grew_ = 0;                             // how far the item just placed grew (units)
    struct Cached {
        QString value;
        double floor = 0;
        QStringList names;
        double indent = -1;
        std::shared_ptr<const TextBlock> block;
    };
    // Where the text being placed reads on from the one it follows ("after"), all in units: a space
    // after that one's text on its last line, that one's box's left and right, its line pitch.
    struct Follow {
        double x = 0, left = 0, right = 0, pitch = 0;
    };
    std::optional<Follow> follow_;
    std::optional<PlacedText> placedText_; // the text just placed
    double followDrop_ = 0; // a follower that had no room on the lead's line went down by this (units)
    double indent_ = -1;    // a wrapping follower's first-line indent in place of its own (units)
    std::map<const Item*, Cached> blocks_;
    QStringList names_;     // kept whole on a line wherever a text holds them
    QStringList readNames_; // and the names the item being placed read from its fields
    bool listRow_ = false;  // the band being laid out is a row of a list (the detail of all rows)
    size_t bodyOps_ = 0;    // the first operation of the page's body, after its headers
    Holds holdOps_;         // what each operation of the page is to a page break
    size_t flowOps_ = 0;    // the first operation that may go on on the next page
    double flowFloor_ = 0;  // and the highest place of a page break
    std::vector<Table> tables_, carriedTables_; // the body's tables, and what a page break carries of them
    std::map<QString, QImage> images_;
    std::vector<Deferred> deferred_;              // the page bands that read pages()
    bool inPageBand_ = false, pagesRead_ = false; // laying out a page band; it read pages()
    std::vector<Read> reads_;                     // what the page band being laid out read of the tables
    const std::vector<Read>* replay_ = nullptr;   // what a band laid out again reads instead
    int pageNo_ = 0;                              // the page a band is laid out again for (0: none)
    int pages_ = 0;                               // the pages of the print, once laid out
};

} // namespace mrv::report
