// Times the recalculation of a sheet of AMOUNTINWORDS cells against one of
// TEXT cells in the same office, as a user waits for it: two hidden
// spreadsheets, each with the same amounts in column A and one formula per
// amount in column B, recalculated in turn (calculateAll, the office's hard
// recalculation). Two measures, each the median of the runs:
// - again: the same amounts recalculated once more;
// - new amounts: column A replaced before each run (a pasted column, a file
//   opened), so that nothing computed before helps.
// The yardstick is TEXT(A1;"0.00") in the documents' own locale (en-US for
// the formulas of the API): a format the office reads once and keeps. Prints
// the medians and their ratios; exit status 1 when a ratio exceeds the limit.
// Usage: velmora-bench-office-recalc PIPE [CELLS [RUNS [LIMIT]]]
#include "ExtensionOffice.h"

#include <com/sun/star/sheet/XCalculatable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeFormula.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XText.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;
using velmora::testing::OfficeDocument;

Reference<css::table::XCellRange> Column(const OfficeDocument& document, char column, int cells)
{
    const std::string range = std::string(1, column) + "1:" + column + std::to_string(cells);
    return document.FirstSheet()->getCellRangeByName(rtl::OUString::createFromAscii(range.c_str()));
}

// Amounts with kopecks, a different set for each round.
void FillAmounts(const OfficeDocument& document, int cells, int round)
{
    css::uno::Sequence<css::uno::Sequence<css::uno::Any>> rows(cells);
    auto* row = rows.getArray();
    for (int i = 0; i < cells; ++i) {
        const css::uno::Any amount(i * 137.0 + 0.25 * (i % 4) + 0.01 * round);
        row[i] = css::uno::Sequence<css::uno::Any>(&amount, 1);
    }
    Reference<css::sheet::XCellRangeData>(Column(document, 'A', cells), UNO_QUERY_THROW)->setDataArray(rows);
}

// Column B: the formula over its row's amount.
void FillFormulas(const OfficeDocument& document, int cells, const std::string& formula, const std::string& rest)
{
    css::uno::Sequence<css::uno::Sequence<rtl::OUString>> rows(cells);
    auto* row = rows.getArray();
    for (int i = 0; i < cells; ++i) {
        const rtl::OUString cell = velmora::testing::FromUtf8("=" + formula + "(A" + std::to_string(i + 1) + rest +
                                                              ")");
        row[i] = css::uno::Sequence<rtl::OUString>(&cell, 1);
    }
    Reference<css::sheet::XCellRangeFormula>(Column(document, 'B', cells), UNO_QUERY_THROW)->setFormulaArray(rows);
}

// A sheet whose last formula shows an error (the function missing, say)
// measures nothing worth knowing.
void CheckLastCell(const OfficeDocument& document, int cells, const char* expected)
{
    const auto cell = document.FirstSheet()->getCellByPosition(1, cells - 1);
    const std::string shown = velmora::testing::ToUtf8(
        Reference<css::text::XText>(cell, UNO_QUERY_THROW)->getString());
    if (cell->getError() != 0 || shown.find(expected) == std::string::npos)
        throw std::runtime_error("the last formula shows \"" + shown + "\", not \"" + expected + "\"");
}

double SecondsToRecalculate(const OfficeDocument& document)
{
    Reference<css::sheet::XCalculatable> calculation(document.Component(), UNO_QUERY_THROW);
    const auto start = std::chrono::steady_clock::now();
    calculation->calculateAll();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Sheet {
    const OfficeDocument& document;
    std::vector<double> again;
    std::vector<double> newAmounts;
};

// Only calculateAll computes: a new column of amounts waits for it.
void PrepareSheet(const OfficeDocument& document, int cells, const std::string& formula, const std::string& rest)
{
    Reference<css::sheet::XCalculatable>(document.Component(), UNO_QUERY_THROW)->enableAutomaticCalculation(false);
    FillAmounts(document, cells, 0);
    FillFormulas(document, cells, formula, rest);
    SecondsToRecalculate(document);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: velmora-bench-office-recalc PIPE [CELLS [RUNS [LIMIT]]]\n");
        return 2;
    }
    const int cells = argc > 2 ? std::atoi(argv[2]) : 10000;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 7;
    const double limit = argc > 4 ? std::atof(argv[4]) : 3.0;
    try {
        const auto office = velmora::testing::ConnectToOffice(argv[1]);
        OfficeDocument words(office, "private:factory/scalc");
        OfficeDocument text(office, "private:factory/scalc");
        PrepareSheet(words, cells, "AMOUNTINWORDS", "");
        PrepareSheet(text, cells, "TEXT", ";\"0.00\"");
        CheckLastCell(words, cells, " руб. (");
        CheckLastCell(text, cells, ".");
        Sheet sheets[] = {{words, {}, {}}, {text, {}, {}}};
        for (int run = 1; run <= runs; ++run) {
            for (Sheet& sheet : sheets)
                sheet.again.push_back(SecondsToRecalculate(sheet.document));
            for (Sheet& sheet : sheets) {
                FillAmounts(sheet.document, cells, run);
                sheet.newAmounts.push_back(SecondsToRecalculate(sheet.document));
            }
        }
        CheckLastCell(words, cells, " руб. (");
        bool met = true;
        std::printf("%d cells, median of %d recalculations:\n", cells, runs);
        for (const auto& [name, times] : {std::pair{"again", &Sheet::again}, {"new amounts", &Sheet::newAmounts}}) {
            const double wordsMedian = Median(sheets[0].*times);
            const double textMedian = Median(sheets[1].*times);
            const double ratio = wordsMedian / textMedian;
            met = met && ratio <= limit;
            std::printf("  %-12s AMOUNTINWORDS %.1f ms, TEXT %.1f ms, ratio %.2f (limit %.2f)\n", name,
                        wordsMedian * 1e3, textMedian * 1e3, ratio, limit);
        }
        return met ? 0 : 1;
    } catch (const css::uno::Exception& error) {
        std::fprintf(stderr, "the office failed: %s\n", velmora::testing::ToUtf8(error.Message).c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return 2;
}
