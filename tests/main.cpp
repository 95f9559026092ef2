/*
 * Runs all tests inside one offscreen application; the list of listeners takes ownership of the
 * FreshProcessState.
 */
#include <gmock/gmock.h>

#include "support/offscreen_application.h"
#include "support/process_state.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const quorvix::OffscreenApplication application(argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new quorvix::FreshProcessState);
  return RUN_ALL_TESTS();
}
