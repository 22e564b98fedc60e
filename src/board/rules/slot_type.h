#pragma once

/// What a cell of the link board is. The outline files store these numbers.
enum class SlotType : int {
  Emty = 0,               ///< takes a tile at the deal
  Disable = 1,            ///< no tile at the deal; paths and slides pass
  Block = 2,              ///< a wall: stops paths and slides, drawn as a block
  InvisibleBarriers = 3,  ///< no tile at the deal; paths pass, slides stop
  Blindfold = 4,          ///< takes a tile; also the type of a covered tile
  Event = 5,              ///< the adventure mode's marker: stops paths and slides
};

/// Whether a cell holds a tile.
enum class SlotStatus : int { Emty = 0, Image = 1 };

/// A prop carried by a tile. The name is also that of the node that shows it on the cell.
enum class GamePropType : int { None = 0, Eliminate = 1 };

/// The status of play of the board and of every mini-game.
enum class GameStatus : int {
  None = 0,
  Playing = 1,
  Waiting = 2,
  Anchor = 3,
  Check = 4,
  Pause = 5,
  Win = 6,
  Lost = 7,
};
