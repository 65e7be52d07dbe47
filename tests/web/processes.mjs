// SPDX-License-Identifier: GPL-3.0-or-later
// Running many commands, a few at a time.
import { spawn } from "node:child_process";
import os from "node:os";

function run(command, args) {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, { stdio: ["ignore", "pipe", "pipe"] });
    const stdout = [];
    const stderr = [];
    child.stdout.on("data", (d) => stdout.push(d));
    child.stderr.on("data", (d) => stderr.push(d));
    child.on("error", reject);
    child.on("close", (code) =>
      resolve({ code, stdout: Buffer.concat(stdout).toString(), stderr: Buffer.concat(stderr).toString() }),
    );
  });
}

// Runs every [command, args] and gives their {code, stdout, stderr} in order.
export async function runAll(commands, parallel = Math.max(2, os.availableParallelism?.() ?? 4)) {
  const results = new Array(commands.length);
  let next = 0;
  async function worker() {
    while (next < commands.length) {
      const i = next++;
      results[i] = await run(...commands[i]);
    }
  }
  await Promise.all(Array.from({ length: Math.min(parallel, commands.length) }, worker));
  return results;
}
