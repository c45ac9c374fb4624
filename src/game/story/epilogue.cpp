#include "game/story/epilogue.h"

namespace game {

engine::ClassWide<bool> Epilogue1::theEND2;
engine::ClassWide<bool> Epilogue2::theEND2;

}  // namespace game
