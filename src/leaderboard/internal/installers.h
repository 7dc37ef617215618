/*
 * Declares one installer per part of the leaderboard, so that the top-level installer can bind
 * them without seeing their classes.
 */
#pragma once

#include "platform/container/container.h"

namespace tessary::leaderboard {

void InstallMenu(Container& container);
void InstallRows(Container& container);
void InstallResultPopup(Container& container);
void InstallHomeButton(Container& container);
void InstallInGameButton(Container& container);
void InstallEndGameButton(Container& container);
void InstallNotifications(Container& container);

}  // namespace tessary::leaderboard
