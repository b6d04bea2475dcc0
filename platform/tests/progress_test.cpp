/*
 * Drives a RecordingProgress through its Progress base and checks what it keeps: the step total,
 * the position, the action texts and one trace in call order.
 */
#include "platform/recording_progress.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(RecordingProgress, RecordsStepsActionsAndTheirOrder) {
    RecordingProgress progress;
    Progress& p = progress;
    p.setSteps(3);
    p.setAction("Rasters laden");
    p.step();
    p.step();
    p.setAction("Legenda's laden");
    p.step();
    EXPECT_EQ(3, progress.steps());
    EXPECT_EQ(3, progress.position());
    EXPECT_EQ((std::vector<std::string>{"Rasters laden", "Legenda's laden"}), progress.actions());
    EXPECT_EQ((std::vector<std::string>{"steps 3", "action Rasters laden", "step", "step",
                                        "action Legenda's laden", "step"}),
              progress.trace());
    // A new total starts the position again: 3 becomes 0.
    p.setSteps(10);
    EXPECT_EQ(0, progress.position());
}
