// Times the recalculation of a sheet of AMOUNTINWORDS cells against one of
// TEXT cells in the same office: two hidden spreadsheets, each with the same
// amounts in column A and one formula per amount in column B, recalculated in
// turn. Prints the medians and their ratio; exit status 1 when the ratio
// exceeds the limit.
// Usage: velmora-bench-office-recalc PIPE [CELLS [RUNS [LIMIT]]]
#include "ExtensionOffice.h"

#include <com/sun/star/sheet/XCalculatable.hpp>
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

// Column A: amounts with kopecks; column B: the formula over its row's amount.
void FillSheet(const OfficeDocument& document, int cells, const std::string& formula)
{
    const auto sheet = document.FirstSheet();
    css::uno::Sequence<css::uno::Sequence<rtl::OUString>> rows(cells);
    auto* row = rows.getArray();
    for (int i = 0; i < cells; ++i) {
        const std::string n = std::to_string(i + 1);
        css::uno::Sequence<rtl::OUString> pair(2);
        pair.getArray()[0] = rtl::OUString::number(i * 137.0 + 0.25 * (i % 4));
        pair.getArray()[1] = velmora::testing::FromUtf8("=" + formula + "(A" + n +
                                                        (formula == "TEXT" ? ";\"0,00\")" : ")"));
        row[i] = pair;
    }
    const std::string range = "A1:B" + std::to_string(cells);
    Reference<css::sheet::XCellRangeFormula>(sheet->getCellRangeByName(rtl::OUString::createFromAscii(range.c_str())),
                                             UNO_QUERY_THROW)
        ->setFormulaArray(rows);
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
        FillSheet(words, cells, "AMOUNTINWORDS");
        FillSheet(text, cells, "TEXT");
        CheckLastCell(words, cells, " руб. (");
        CheckLastCell(text, cells, ",");
        std::vector<double> wordsTimes;
        std::vector<double> textTimes;
        for (int run = 0; run < runs; ++run) {
            wordsTimes.push_back(SecondsToRecalculate(words));
            textTimes.push_back(SecondsToRecalculate(text));
        }
        const double wordsMedian = Median(wordsTimes);
        const double textMedian = Median(textTimes);
        const double ratio = wordsMedian / textMedian;
        std::printf(
            "%d cells, median of %d recalculations: AMOUNTINWORDS %.1f ms, TEXT %.1f ms, ratio %.2f "
            "(limit %.2f)\n",
            cells, runs, wordsMedian * 1e3, textMedian * 1e3, ratio, limit);
        return ratio <= limit ? 0 : 1;
    } catch (const css::uno::Exception& error) {
        std::fprintf(stderr, "the office failed: %s\n", velmora::testing::ToUtf8(error.Message).c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return 2;
}
