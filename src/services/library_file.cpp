/*
 * Asks the dynamic loader which file holds the address of a static variable, which unlike a local
 * one lies inside the loaded binary, and compares the end of its name.
 */
#include "services/library_file.h"

#include <dlfcn.h>

#include <QFile>

#include "platform/sdk/add_in.h"

namespace quorvix {

bool IsRunningAsDll() {
  static const char inThisLibrary = 0;
  Dl_info library{};
  return dladdr(&inThisLibrary, &library) != 0 &&
         QFile::decodeName(library.dli_fname).endsWith(EditorLibrary, Qt::CaseInsensitive);
}

}  // namespace quorvix
