#pragma once
#include <ostream>
#include <string_view>

namespace engine_test {

// Rows of a case table carry a name; gtest prints a row as that name instead of its bytes. gtest finds a printer
// by argument-dependent lookup only, so a table's namespace brings this in with `using engine_test::PrintTo;`.
template <class Row>
requires requires(const Row& row) { std::string_view(row.name); }
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

}  // namespace engine_test
