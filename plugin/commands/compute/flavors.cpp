/*
 * Defines the "Flavors" family's list and get commands, each a descriptor built on first use that
 * calls FlavorClient and prints through a cell table. The list and detail tables share one
 * builder, flavorCells, which puts the name, processor and memory cells first, the caller's GPU
 * cells in the middle and the four limit cells last. The two tables differ only in that middle
 * block. Processor and GPU values are read through figure, which gives "-" when the flavor lacks
 * that part. Both tables are function-local statics, built on first call and shared afterwards.
 */
#include "plugin/commands/compute/flavors.h"

#include <initializer_list>

#include "clients/compute/flavor_client.h"
#include "plugin/i18n/messages.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands::compute {

namespace {

namespace msg = i18n::msg;
namespace models = api::models;
using clients::compute::FlavorClient;
using models::Flavor;

// A figure of the flavor's processor or GPU, "-" for a flavor without one.
template <class Part, class M>
std::string figure(const std::optional<Part>& part, M Part::*member) {
  // An absent part gives "-" for every cell drawn from it, so a flavor without a GPU shows "-" in
  // each GPU column.
  if (!part) return "-";
  // The member's type picks the branch at compile time: string members are returned as they stand,
  // and any other member goes through utils::Itoa.
  if constexpr (std::is_same_v<M, std::string>) {
    return (*part).*member;
  } else {
    return utils::Itoa((*part).*member);
  }
}

// cpu and gpu capture a member pointer of the processor or GPU part, so one helper serves every
// column of that part.
Cell<Flavor> cpu(std::string_view heading, auto member) {
  return {heading, [member](const Flavor& f) { return figure(f.CPU, member); }};
}
Cell<Flavor> gpu(std::string_view heading, auto member) {
  return {heading, [member](const Flavor& f) { return figure(f.Gpu, member); }};
}
Cell<Flavor> number(std::string_view heading, std::int64_t Flavor::*member) {
  return {heading, [member](const Flavor& f) { return utils::Itoa(f.*member); }};
}

// The name is optional on a flavor, and an unnamed one shows "-".
std::string name(const Flavor& f) { return f.Name ? *f.Name : std::string("-"); }

Error list(const Call& call) {
  // Built once on the first list run and reused after that; listPrinter turns the wrapped response
  // into one row per flavor with the list cells.
  static const Command<FlavorClient, models::GetFlavorsOKBodyFlavors> command{
      .progress = {msg::kListingFlavors, {}},
      .call = [](FlavorClient& c, const Call&) { return c.List(); },
      .print = listPrinter<Flavor, models::GetFlavorsOKBodyFlavors>(flavorListCells()),
  };
  return command.run(call);
}

Error get(const Call& call) {
  // The flavor name is the single required argument; it is coloured into the progress text and
  // passed to Get.
  static const Command<FlavorClient, Flavor> command{
      .args = {1, msg::kFlavorNameIsRequired, true},
      .progress = {msg::kGettingFlavor, {{"FlavorName", coloredArg(0)}}},
      .call = [](FlavorClient& c, const Call& in) { return c.Get(in.arg(0)); },
      .print = [](const Call& in, const Flavor& f) { printDetail(in.ui, flavorDetailCells(), f); },
  };
  return command.run(call);
}

}  // namespace

namespace {

// The list and the detail show the same rows around the GPU's, which each
// lays out its own way.
Cells<Flavor> flavorCells(std::initializer_list<Cell<Flavor>> gpuCells) {
  Cells<Flavor> cells{
      {msg::kComputeHeadingName, name},
      cpu(msg::kComputeHeadingCPUArch, &models::FlavorCPU::Architecture),
      cpu(msg::kComputeHeadingCPUCores, &models::FlavorCPU::Cores),
      cpu(msg::kComputeHeadingCPUFrequency, &models::FlavorCPU::Frequency),
      number(msg::kComputeHeadingMemory, &Flavor::Memory),
  };
  // The GPU cells go after memory and before the limit cells.
  cells.insert(cells.end(), gpuCells);
  // Each limit cell is copied out of the initializer list onto the end, keeping the order volumes,
  // IOPS, interfaces, bandwidth.
  for (auto&& tail : {number(msg::kComputeHeadingMaxVolumes, &Flavor::MaxVolumes),
                      number(msg::kComputeHeadingMaxIOPS, &Flavor::MaxIops),
                      number(msg::kComputeHeadingMaxInterfaces, &Flavor::MaxNetworkInterfaces),
                      number(msg::kComputeHeadingMaxBandwidth, &Flavor::MaxBandwidth)}) {
    cells.push_back(tail);
  }
  return cells;
}

}  // namespace

const Cells<Flavor>& flavorListCells() {
  using Gpu = models::FlavorGpu;
  // The list folds manufacturer and model into one column, "Manufacturer Model", or "-" without a
  // GPU; the detail gives each its own row.
  static const Cells<Flavor> cells = flavorCells({
      {msg::kComputeHeadingGPUModel,
       [](const Flavor& f) { return f.Gpu ? f.Gpu->Manufacturer + " " + f.Gpu->Model : std::string("-"); }},
      gpu(msg::kComputeHeadingGPUCores, &Gpu::Cores),
      gpu(msg::kComputeHeadingGPUCount, &Gpu::Count),
      gpu(msg::kComputeHeadingCPUMemory, &Gpu::Memory),
  });
  return cells;
}

const Cells<Flavor>& flavorDetailCells() {
  using Gpu = models::FlavorGpu;
  // The detail's GPU order is manufacturer, model, count, cores, memory, whereas the list shows
  // cores before count.
  static const Cells<Flavor> cells = flavorCells({
      gpu(msg::kComputeHeadingGPUManufacturer, &Gpu::Manufacturer),
      gpu(msg::kComputeHeadingGPUModel, &Gpu::Model),
      gpu(msg::kComputeHeadingGPUCount, &Gpu::Count),
      gpu(msg::kComputeHeadingGPUCores, &Gpu::Cores),
      gpu(msg::kComputeHeadingCPUMemory, &Gpu::Memory),
  });
  return cells;
}

// The method names List and Get are the ones the action table's rows name for family "Flavors".
Family flavorsFamily() { return commandFamily("Flavors", {{"List", &list}, {"Get", &get}}); }

}  // namespace strato::plugin::commands::compute
