#include "machine_fixture.h"

#include "input/clock.h"
#include "pc/pc.h"

#include <vector>

namespace {

class DosTest : public MachineTest {};

int returns_seven(int, char**) {
    return 7;
}
int exits_with_five(int, char**) {
    dos_exit(5);
}

int run(const PcSettings& settings, int (*program)(int, char**), int argc) {
    pc_power_on(settings);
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
    regs.set_ah(0x03);
    pc_int(0x10, regs);
    EXPECT_EQ(regs.dh(), 1);
    EXPECT_EQ(regs.dl(), 0);
}

TEST_F(DosTest, AllocationCountsAgainstFreeMemory) {
    PcSettings s;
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
    EXPECT_EQ(clock_centiseconds(), 8639999);
    EXPECT_EQ(clock_centiseconds(), 0); // past midnight
}

TEST(RealClock, TicksGiveTheExactHundredth) {
    // ticks x 65536 / 1193180 seconds, rounded down; at 14EFFDh a division in floating point
    // gives .39.
    const struct {
        uint64_t ticks;
        uint32_t hundredths; // as h:mm:ss.hh
    } cases[] = {
        {0, 0},                                            // 0:00:00.00
        {1, 5},                                            // 0:00:00.05
        {0x14EFFC, ((20 * 60 + 56) * 60 + 6) * 100 + 34},  // 20:56:06.34
        {0x14EFFD, ((20 * 60 + 56) * 60 + 6) * 100 + 40},  // 20:56:06.40
        {0x14EFFE, ((20 * 60 + 56) * 60 + 6) * 100 + 45},  // 20:56:06.45
        {0x1800AF, ((23 * 60 + 59) * 60 + 59) * 100 + 94}, // 23:59:59.94, the day's last tick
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

} // namespace
