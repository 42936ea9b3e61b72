/*
 * Builds the key tables of Key and of the body that creates a key. Each table is a function-local
 * static, built on the first call of its schema() and returned by reference on every later call.
 */
#include "api/models/key.h"

namespace strato::api::models {

const Schema<Key>& Key::schema() {
  // Rows stand in byte order of their keys. oneOf takes its allowed values as JSON array text, so
  // length is tied to 2048 and 4096 and type to "rsa".
  static const Schema<Key> s("Key", {
                                        {"created_at", &Key::CreatedAt},
                                        {"crn", &Key::Crn},
                                        {"fingerprint", &Key::Fingerprint},
                                        {"href", &Key::Href, urlPattern},
                                        {"id", &Key::ID, uuid},
                                        {"length", &Key::Length, oneOf("[2048,4096]")},
                                        {"name", &Key::Name, namePattern},
                                        {"public_key", &Key::PublicKey},
                                        {"resource_group", &Key::ResourceGroup, nested},
                                        {"tags", &Key::Tags},
                                        {"type", &Key::Type, oneOf(R"(["rsa"])")},
                                    });
  return s;
}

const Schema<PostKeysParamsBody>& PostKeysParamsBody::schema() {
  // The create body has five of Key's keys with the same checks. Its resource_group is the
  // IDReferenceOf record, still marked nested.
  static const Schema<PostKeysParamsBody> s("PostKeysParamsBody",
                                            {
                                                {"name", &PostKeysParamsBody::Name, namePattern},
                                                {"public_key", &PostKeysParamsBody::PublicKey},
                                                {"resource_group", &PostKeysParamsBody::ResourceGroup, nested},
                                                {"tags", &PostKeysParamsBody::Tags},
                                                {"type", &PostKeysParamsBody::Type, oneOf(R"(["rsa"])")},
                                            });
  return s;
}

}  // namespace strato::api::models
