/*
 * Reads a fault plan from the environment and counts drawing operations against it, so that the
 * chosen one throws. Each FaultCounter reads its own plan and keeps its own count, starting at
 * construction.
 */
#include "FaultySurface.h"

#include <cstdio>
#include <cstdlib>

#include "core/Application.h"
#include "core/Exception.h"

FaultPlan FaultPlan::FromEnvironment() {
  const char* value = std::getenv("COORDINATES_FAULT");
  std::string_view text = value ? value : "";
  FaultPlan plan;
  if (text == "nodraw") {
    plan.kind = Kind::NoDraw;
  } else if (text.starts_with("throw:")) {
    plan.kind = Kind::Throw;
    // Skips the six characters of "throw:". Text that is no number gives 0, which never matches,
    // as counting starts at 1.
    plan.operation = std::atoi(value + 6);
  } else if (text == "count") {
    plan.kind = Kind::Count;
  } else if (text.starts_with("twice:")) {
    plan.kind = Kind::Twice;
    plan.operation = std::atoi(value + 6);
  }
  return plan;
}

FaultCounter::FaultCounter(ScheduleSoon schedule)
    : schedule_(std::move(schedule)), plan_(FaultPlan::FromEnvironment()) {}

void FaultCounter::Count() {
  // With throw:3, operations 1 and 2 pass, the third throws and the fourth passes again.
  if (++operations_ != plan_.operation) return;
  if (plan_.kind == FaultPlan::Kind::Twice) {
    // Scheduled before the throw below, which leaves this function.
    schedule_([] { DeliverEvent(Application, [] { throw Exception("Second injected fault"); }); });
  }
  if (plan_.kind == FaultPlan::Kind::Throw || plan_.kind == FaultPlan::Kind::Twice) {
    throw Exception("Injected fault");
  }
}

void FaultCounter::CountRectangle() {
  if (plan_.kind == FaultPlan::Kind::Count) {
    std::fputs("press\n", stderr);
    std::fflush(stderr);
  }
  Count();
}
