// The debug port: bytes written there reach the host as lines, and nothing else sees them.
#include "machine_fixture.h"

#include "input/speech.h"
#include "pc/pc.h"

#include <string>
#include <vector>

namespace {

class Listener : public PcHost {
  public:
    std::vector<std::string> lines;
    void poll_input(PcPoll) override {}
    void idle(PcPoll) override {}
    uint32_t time_of_day() override { return 0; }
    void said(const std::string& line) override { lines.push_back(line); }
};

class DebugPortTest : public MachineTest {
  protected:
    void SetUp() override {
        pc_power_on(PcSettings{});
        pc_set_host(&listener);
    }
    void TearDown() override { pc_set_host(nullptr); }
    static void write(const std::string& bytes) {
        for (char c : bytes)
            pc_outb(PC_DEBUG_PORT, static_cast<uint8_t>(c));
    }
    Listener listener;
};

TEST_F(DebugPortTest, EachLineEndHandsOnALineWithoutItsCarriageReturn) {
    write("You: a1 to a4\r\nComputer");
    EXPECT_EQ(listener.lines, std::vector<std::string>{"You: a1 to a4"});
    write(" takes d2\n\n");
    EXPECT_EQ(listener.lines, (std::vector<std::string>{"You: a1 to a4", "Computer takes d2", ""}));
    EXPECT_EQ(pc_inb(PC_DEBUG_PORT), 0xFF);
}

TEST_F(DebugPortTest, ALineNeverEndedComesInPieces) {
    write(std::string(9000, 'x'));
    ASSERT_EQ(listener.lines.size(), 2u);
    EXPECT_EQ(listener.lines[0], std::string(4096, 'x'));
    EXPECT_EQ(listener.lines[1], std::string(4096, 'x'));
}

// What a half-written line left before the power went is gone after it.
TEST_F(DebugPortTest, PowerOnForgetsAHalfWrittenLine) {
    write("half");
    pc_power_on(PcSettings{});
    write("whole\n");
    EXPECT_EQ(listener.lines, std::vector<std::string>{"whole"});
}

TEST_F(DebugPortTest, SpeechTidiesThePanelsLineBreaksAndBlanks) {
    struct Case {
        const char* text;
        const char* said;
    } cases[] = {
        {" Your move : Click on hole to play   . ", "Your move: Click on hole to play."},
        {"You have made a row.//Click on the piece", "You have made a row. Click on the piece"},
        {"   ", nullptr},
    };
    for (const Case& c : cases) {
        listener.lines.clear();
        speech_say("%s", c.text);
        if (c.said)
            EXPECT_EQ(listener.lines, std::vector<std::string>{c.said}) << c.text;
        else
            EXPECT_TRUE(listener.lines.empty()) << c.text;
    }
}

} // namespace
