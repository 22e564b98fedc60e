#pragma once

namespace GameResult {

/// Connects the board screen and the result dialogs both ways: the board opens the revive offer,
/// the banners and the win dialog, and the dialogs read the ended level and restart or revive it.
void LinkBoard();

}  // namespace GameResult
