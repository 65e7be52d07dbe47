// SPDX-License-Identifier: GPL-3.0-or-later
// A run of the player without a person in front of it, for the tests of generated
// programs: with QUARNEX_PLAYER_SELF_TEST=REPORT set, every modal window is
// answered as soon as it shows, and once the start-up has ended the player writes
// what it showed to REPORT (JSON: its caption, each modal window with its caption,
// button texts and message, the tables' counts) and its work area to REPORT.png,
// then quits.
#pragma once

namespace quarnex {

class PlayerWindow;

inline constexpr char kSelfTestVariable[] = "QUARNEX_PLAYER_SELF_TEST";

// Arms the self-test run when the variable is set; otherwise does nothing.
void ArmSelfTest(PlayerWindow& form);

}  // namespace quarnex
