/*
 * Gives the program one report output, which hands a job's layout, table and target straight to
 * printReport.
 */
#include "documents/host.h"

namespace mrv::documents {

namespace {

class SessionReports : public ReportOutput {
public:
    bool print(const PrintJob& job) override { return printReport(job.layout, job.table, job.target); }
};

} // namespace

ReportOutput& sessionReports() {
    static SessionReports reports;
    return reports;
}

} // namespace mrv::documents
