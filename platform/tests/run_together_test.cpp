/*
 * Checks how runTogether spreads numbered parts over threads, and how it hands a part's exception
 * to the caller.
 */
#include "platform/run_together.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(RunTogetherTest, EveryPartRunsOnceAndTheFirstOnTheCallingThread) {
    for (const std::size_t count : {0u, 1u, 5u}) {
        std::vector<int> runs(count, 0);
        std::vector<std::thread::id> threads(count);
        platform::runTogether(count, [&](std::size_t part) {
            // Each part writes just its own elements, so the parts need no lock.
            ++runs[part];
            threads[part] = std::this_thread::get_id();
        });
        EXPECT_EQ(runs, std::vector<int>(count, 1)) << count;
        if (count > 0) {
            EXPECT_EQ(threads[0], std::this_thread::get_id());
        }
    }
}

TEST(RunTogetherTest, AFailingPartIsThrownAfterAllHaveEnded) {
    std::vector<int> ended(4, 0);
    try {
        platform::runTogether(4, [&](std::size_t part) {
            if (part == 2)
                throw std::runtime_error("part 2");
            // Part 2's runtime_error must come out whichever part throws first; a logic_error
            // would pass the catch below and fail the test.
            if (part == 3)
                throw std::logic_error("part 3");
            ended[part] = 1;
        });
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "part 2");
    }
    EXPECT_EQ(ended, (std::vector<int>{1, 1, 0, 0}));
}

} // namespace
