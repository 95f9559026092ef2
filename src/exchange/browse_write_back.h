#pragma once

#include <functional>

#include "platform/sdk/item_browser.h"

namespace quorvix {

struct EditorState;

/// Whether a differing item takes the server's parameters.
enum class UpdateAnswer { Yes, YesToAll, No, NoToAll };
using AskAboutItem = std::function<UpdateAnswer(const QString& name)>;

/// Sets the browser up with the server and the items of the channel shown. False if that channel is gone.
bool InitItemBrowser(EditorState& state, OPCItemBrowser& browser);

/// Adds the browser's new items to the channel shown, deletes the unchecked ones and updates those differing
/// ones that the user agrees to, after all the questions; then marks the channel as browsed, in the same
/// transaction. A refused item ends the write-back with its failure, and leaves the channel unmarked. The
/// channel's node is rebuilt in either case.
void WriteBackBrowsedItems(EditorState& state, OPCItemBrowser& browser, const AskAboutItem& ask);

}  // namespace quorvix
