#include "machine_fixture.h"

#include "input/clock.h"
#include "pc/pc.h"

#include <chrono>
#include <thread>
#include <vector>

namespace {

class DosTest : public MachineTest {};

int returns_seven(int, char**) {
    return 7;
}
// There is no return statement, so dos_exit must not come back here.
int exits_with_five(int, char**) {
    dos_exit(5);
}

int run(const PcSettings& settings, int (*program)(int, char**), int argc) {
    pc_power_on(settings);
    // Every argument points at the same literal, since the start-up check depends on their number;
    // a program run this way must not write to them.
    std::vector<char*> argv(static_cast<size_t>(argc), const_cast<char*>("X"));
    return pc_run_program(program, argc, argv.data());
}

TEST_F(DosTest, StartUpChecksEndTheProgramWithStatusOne) {
    PcSettings old_dos;
    old_dos.dos_major = 1;
    PcSettings little_memory;
    little_memory.free_memory = 60 * 1024;
    struct {
        PcSettings settings;
        int argc;
        const char* message;
    } cases[] = {
        {old_dos, 1, "DOS 1.xx not supported\n"},
        {little_memory, 1, "Not enough memory\n"},
        {PcSettings{}, 34, "Only 32 args allowed\n"},
    };
    for (auto& c : cases) {
        testing::internal::CaptureStdout();
        // The program itself would give 7, so a status of 1 proves that it was not reached.
        EXPECT_EQ(run(c.settings, returns_seven, c.argc), 1) << c.message;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message);
    }
    EXPECT_EQ(run(PcSettings{}, returns_seven, 33), 7); // 32 arguments after the name
    EXPECT_EQ(run(PcSettings{}, exits_with_five, 1), 5);
}

TEST_F(DosTest, ConsoleOutputAlsoReachesTheTextScreen) {
    testing::internal::CaptureStdout();
    dos_printf("Score %d\n", 12);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Score 12\n");
    // The cursor went to the start of the next line, as CR LF leaves it.
    PcRegs regs;
    // INT 10h function 03h reads the cursor, with the row in DH and the column in DL.
    regs.set_ah(0x03);
    pc_int(0x10, regs);
    EXPECT_EQ(regs.dh(), 1);
    EXPECT_EQ(regs.dl(), 0);
}

TEST_F(DosTest, AllocationCountsAgainstFreeMemory) {
    PcSettings s;
    // The 64K goes before any allocation, which leaves 1008 bytes: 992 and then 16 for the request
    // of 8 use them up, so one more byte fails.
    s.free_memory = 64 * 1024 + 1008;
    power_on(s);
    EXPECT_NE(dos_alloc(990), nullptr); // rounded up to 992
    EXPECT_NE(dos_alloc(8), nullptr);
    EXPECT_EQ(dos_alloc(1), nullptr);
    power_on(s);
    EXPECT_NE(dos_alloc(1008), nullptr);
}

TEST_F(DosTest, TimeOfDayComesFromTheVirtualClock) {
    PcSettings s;
    s.clock_start = ((23 * 60 + 59) * 60 + 59) * 100 + 98;
    s.clock_step = 1;
    power_on(s);
    PcRegs regs;
    regs.set_ah(0x2C);
    pc_int(0x21, regs);
    EXPECT_EQ(regs.ch(), 23);
    EXPECT_EQ(regs.cl(), 59);
    EXPECT_EQ(regs.dh(), 59);
    EXPECT_EQ(regs.dl(), 98);
    // The read through INT 21h returned .98 and moved the clock by one, so this read gives .99 and
    // the next wraps to 0.
    EXPECT_EQ(clock_centiseconds(), 8639999);
    EXPECT_EQ(clock_centiseconds(), 0); // past midnight
}

TEST(RealClock, TicksGiveTheExactHundredth) {
    // ticks x 65536 / 1193180 seconds, rounded down; at 14EFFDh a division in floating point
    // gives .39. Past midnight the clock starts the day again, as a session left running does.
    const struct {
        uint64_t ticks;
        uint32_t hundredths; // as h:mm:ss.hh
    } cases[] = {
        {0, 0},                                            // 0:00:00.00
        {1, 5},                                            // 0:00:00.05
        {0x14EFFC, ((20 * 60 + 56) * 60 + 6) * 100 + 34},  // 20:56:06.34
        {0x14EFFD, ((20 * 60 + 56) * 60 + 6) * 100 + 40},  // 20:56:06.40
        {0x14EFFE, ((20 * 60 + 56) * 60 + 6) * 100 + 45},  // 20:56:06.45
        {0x1800AF, ((23 * 60 + 59) * 60 + 59) * 100 + 94}, // 23:59:59.94
        {0x1800B0, ((23 * 60 + 59) * 60 + 59) * 100 + 99}, // 23:59:59.99, the day's last tick
        {0x1800B1, 5},                                     // 0:00:00.05 of the next day
        {0x300163, 16},                                    // 0:00:00.16 of the day after
    };
    for (const auto& c : cases)
        EXPECT_EQ(pc_ticks_to_hundredths(c.ticks), c.hundredths) << std::hex << c.ticks;
}

TEST(RealClock, MovesInBiosTicks) {
    pc_power_on(PcSettings{});
    uint32_t first = pc_real_time_of_day();
    uint32_t next = first;
    while (next == first)
        next = pc_real_time_of_day();
    uint32_t step = (next + PC_HUNDREDTHS_PER_DAY - first) % PC_HUNDREDTHS_PER_DAY;
    EXPECT_GE(step, 5u);
    EXPECT_LE(step, 6u);
}

// With a processor of its own, a read after work gives the work's time counted from the start
// of the tick the read before it saw, and the next from there exactly: so the ticks a choice of
// the computer sees pass are set by its work, wherever in a tick it began. The clock then
// stands until real time has caught up, and never goes back.
TEST(RealClock, RunsOnTheProcessorsWorkUntilRealTimeCatchesUp) {
    PcSettings s;
    s.cpu = PC_CPU_XT;
    pc_power_on(s);
    auto ticks_after = [](uint32_t from, uint32_t to) { return (to + 8640000 - from) % 8640000; };
    auto before = std::chrono::steady_clock::now();
    uint32_t first = pc_real_time_of_day();
    pc_cpu_ran(33000); // a tenth of a second of the 8088's work: 1.8 ticks
    uint32_t second = pc_real_time_of_day();
    pc_cpu_ran(33000); // 3.6 ticks from the first tick's start
    uint32_t third = pc_real_time_of_day();
    // One tick is 5 or 6 hundredths, three are 16 or 17.
    EXPECT_GE(ticks_after(first, second), 5u);
    EXPECT_LE(ticks_after(first, second), 6u);
    EXPECT_GE(ticks_after(first, third), 16u);
    EXPECT_LE(ticks_after(first, third), 17u);
    // Two tenths after the start of the first read's tick, which began at most a tick before.
    auto caught_up = pc_real_caught_up();
    EXPECT_GE(caught_up, before + std::chrono::milliseconds(140));
    EXPECT_LE(caught_up, before + std::chrono::milliseconds(200));
    uint32_t standing = pc_real_time_of_day();
    if (std::chrono::steady_clock::now() < caught_up) {
        EXPECT_EQ(standing, third);
    }
    std::this_thread::sleep_until(caught_up);
    EXPECT_LE(ticks_after(third, pc_real_time_of_day()), 6u);
}

TEST(RealClock, TheHostsOwnProcessorCountsNoWork) {
    pc_power_on(PcSettings{});
    EXPECT_FALSE(pc_cpu_counts());
    uint32_t first = pc_real_time_of_day();
    pc_cpu_ran(330000000);
    EXPECT_LE((pc_real_time_of_day() + 8640000 - first) % 8640000, 6u);
    EXPECT_LE(pc_real_caught_up(), std::chrono::steady_clock::now());
}

} // namespace
