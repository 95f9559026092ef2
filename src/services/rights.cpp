/*
 * Holds one level for the whole process and compares it with the minimum for each action. The
 * levels build on each other: 4 allows editing and creating, but not deleting.
 */
#include "services/rights.h"

namespace quorvix {
namespace {

constexpr int EditLevel = 3;
constexpr int NewLevel = 4;
constexpr int DeleteLevel = 5;
constexpr int Unlimited = DeleteLevel;

int userLevel = Unlimited;

}  // namespace

void SetAuthorization(int Level, bool OverwriteInternal) {
  userLevel = OverwriteInternal ? Level : Unlimited;
}

bool IsEditAllowed() {
  return userLevel >= EditLevel;
}

bool IsNewAllowed() {
  return userLevel >= NewLevel;
}

bool IsDeleteAllowed() {
  return userLevel >= DeleteLevel;
}

}  // namespace quorvix
