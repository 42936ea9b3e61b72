/*
 * Prints label-value rows as a two-column table, translating each label but not its value.
 */
#include "plugin/commands/compute/instance_printers.h"

namespace strato::plugin::commands::compute {

void printRows(UI& ui, const std::vector<DetailRow>& rows) {
  auto table = ui.Table({i18n::T(""), i18n::T("")});
  for (const auto& row : rows) table->Add({i18n::T(row.label), row.value});
  table->Print();
}

}  // namespace strato::plugin::commands::compute
