#include <unistd.h>

#include <iostream>

#include "app/program_flow.hpp"
#include "screen/tty_terminal.hpp"

int main() {
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        std::cerr << "verdolanthimarus: needs an interactive terminal on standard input and output\n";
        return 1;
    }
    std::string failure;
    {
        TtyTerminal terminal;
        Console console(terminal);
        Program program(console);
        try {
            failure = RunProgram(program);
        } catch (const InputEnded&) {
            // The terminal went away or its input ended: nothing more can be asked.
        }
        terminal.Restore();
    }
    if (!failure.empty()) {
        std::cerr << failure << "\n";
        return 1;
    }
    return 0;
}
