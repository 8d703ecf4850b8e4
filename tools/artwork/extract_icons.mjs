#!/usr/bin/env node
// Writes the icons that Tarnovel takes from open icon sets into resources/.
//
// Usage: node tools/artwork/extract_icons.mjs <install-dir> [resources-dir]
//   <install-dir>   folder where the pinned @iconify-json packages were
//                   installed with npm (it holds node_modules/@iconify-json/...)
//   [resources-dir] defaults to the resources/ folder of this repository
//
// Only Node's standard library is used; the icon data comes from the packages.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// Exact versions the files in resources/ were made from.
const PINS = {
  'fluent-emoji-flat': '1.2.6',
};

// our file (under resources/icons) -> [icon set, icon name]
const ICONS = {
  // topic buttons on the home menu
  'topics/blood.svg': ['fluent-emoji-flat', 'drop-of-blood'],
  'topics/wound.svg': ['fluent-emoji-flat', 'adhesive-bandage'],
  'topics/water.svg': ['fluent-emoji-flat', 'potable-water'],
  'topics/beware.svg': ['fluent-emoji-flat', 'warning'],
  'topics/metal.svg': ['fluent-emoji-flat', 'nut-and-bolt'],
  'topics/poison.svg': ['fluent-emoji-flat', 'skull-and-crossbones'],
  'topics/temp.svg': ['fluent-emoji-flat', 'thermometer'],
  'topics/air_bubble.svg': ['fluent-emoji-flat', 'bubbles'],
  'topics/vitamin.svg': ['fluent-emoji-flat', 'pill'],
  // group icons of the home menu
  'frames/frame2.svg': ['fluent-emoji-flat', 'worm'],
  'frames/frame3.svg': ['fluent-emoji-flat', 'microbe'],
  'frames/frame4.svg': ['fluent-emoji-flat', 'straight-ruler'],
  'frames/frame5.svg': ['fluent-emoji-flat', 'books'],
  'frames/frame6.svg': ['fluent-emoji-flat', 'droplet'],
  'frames/frame7.svg': ['fluent-emoji-flat', 'stethoscope'],
  // buttons and the Help screens
  'analyze.svg': ['fluent-emoji-flat', 'magnifying-glass-tilted-right'],
  'back.svg': ['fluent-emoji-flat', 'reverse-button'],
  'go.svg': ['fluent-emoji-flat', 'play-button'],
  'about.svg': ['fluent-emoji-flat', 'information'],
  'contact.svg': ['fluent-emoji-flat', 'e-mail'],
  'update.svg': ['fluent-emoji-flat', 'globe-with-meridians'],
};

// Qt Svg draws SVG Tiny 1.2; these constructs are missing or unreliable there.
const UNSUPPORTED = [/<mask\b/, /<filter\b/, /clip-?path/i, /<style\b/, /<text\b/, /<image\b/, /<foreignObject\b/, /<pattern\b/];
// Colour for icons drawn in currentColor (Qt has no CSS colour context).
const CURRENT_COLOR = '#212121';

function loadSet(installDir, set) {
  const candidates = [
    path.join(installDir, 'node_modules', '@iconify-json', set),
    path.join(installDir, '@iconify-json', set),
  ];
  const dir = candidates.find((d) => fs.existsSync(path.join(d, 'icons.json')));
  if (!dir) throw new Error(`@iconify-json/${set} is not installed under ${installDir}`);
  const pkg = JSON.parse(fs.readFileSync(path.join(dir, 'package.json'), 'utf8'));
  if (PINS[set] && pkg.version !== PINS[set]) {
    throw new Error(`@iconify-json/${set} is ${pkg.version}, expected ${PINS[set]}`);
  }
  const data = JSON.parse(fs.readFileSync(path.join(dir, 'icons.json'), 'utf8'));
  const info = JSON.parse(fs.readFileSync(path.join(dir, 'info.json'), 'utf8'));
  return { data, info, version: pkg.version };
}

// Follows aliases to the icon itself, combining their flips and rotations
// the way Iconify does.
function resolveIcon(data, name) {
  const chain = [];
  let current = name;
  for (let depth = 0; depth < 8; depth++) {
    if (data.icons[current]) {
      const base = data.icons[current];
      const icon = {
        body: base.body,
        left: base.left ?? data.left ?? 0,
        top: base.top ?? data.top ?? 0,
        width: base.width ?? data.width ?? 16,
        height: base.height ?? data.height ?? 16,
        rotate: base.rotate ?? 0,
        hFlip: !!base.hFlip,
        vFlip: !!base.vFlip,
      };
      for (const alias of chain.reverse()) {
        for (const key of ['left', 'top', 'width', 'height']) {
          if (alias[key] !== undefined) icon[key] = alias[key];
        }
        icon.rotate = (icon.rotate + (alias.rotate ?? 0)) % 4;
        icon.hFlip = icon.hFlip !== !!alias.hFlip;
        icon.vFlip = icon.vFlip !== !!alias.vFlip;
      }
      return icon;
    }
    const alias = data.aliases?.[current];
    if (!alias) break;
    chain.push(alias);
    current = alias.parent;
  }
  throw new Error(`icon "${name}" not found`);
}

function toSvg(icon) {
  let { body, rotate } = icon;
  const box = { left: icon.left, top: icon.top, width: icon.width, height: icon.height };
  const transforms = [];
  if (icon.hFlip) {
    if (icon.vFlip) {
      rotate += 2;
    } else {
      transforms.push(`translate(${box.width + box.left} ${-box.top})`, 'scale(-1 1)');
      box.top = box.left = 0;
    }
  } else if (icon.vFlip) {
    transforms.push(`translate(${-box.left} ${box.height + box.top})`, 'scale(1 -1)');
    box.top = box.left = 0;
  }
  rotate %= 4;
  if (rotate === 1) {
    const c = box.height / 2 + box.top;
    transforms.unshift(`rotate(90 ${c} ${c})`);
  } else if (rotate === 2) {
    transforms.unshift(`rotate(180 ${box.width / 2 + box.left} ${box.height / 2 + box.top})`);
  } else if (rotate === 3) {
    const c = box.width / 2 + box.left;
    transforms.unshift(`rotate(-90 ${c} ${c})`);
  }
  if (rotate % 2 === 1) {
    [box.left, box.top] = [box.top, box.left];
    [box.width, box.height] = [box.height, box.width];
  }
  if (transforms.length) body = `<g transform="${transforms.join(' ')}">${body}</g>`;
  body = body.replace(/currentColor/g, CURRENT_COLOR);
  return { body, box };
}

function main() {
  const [installDir, resourcesArg] = process.argv.slice(2);
  if (!installDir) {
    console.error('usage: node tools/artwork/extract_icons.mjs <install-dir> [resources-dir]');
    process.exit(2);
  }
  const here = path.dirname(fileURLToPath(import.meta.url));
  const resources = resourcesArg ?? path.resolve(here, '..', '..', 'resources');
  const sets = {};
  let failed = 0;
  for (const [file, [set, name]] of Object.entries(ICONS)) {
    sets[set] ??= loadSet(installDir, set);
    const { data, info, version } = sets[set];
    const { body, box } = toSvg(resolveIcon(data, name));
    const bad = UNSUPPORTED.find((re) => re.test(body));
    if (bad) {
      console.error(`${file}: ${set}:${name} uses ${bad}, which Qt Svg cannot draw; pick another icon`);
      failed++;
      continue;
    }
    const note = `${info.name} "${name}" (@iconify-json/${set} ${version}), ${info.author.name}, ${info.license.title}`;
    const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${box.width}" height="${box.height}" ` +
      `viewBox="${box.left} ${box.top} ${box.width} ${box.height}">\n<!-- ${note} -->\n${body}\n</svg>\n`;
    const out = path.join(resources, 'icons', file);
    fs.mkdirSync(path.dirname(out), { recursive: true });
    fs.writeFileSync(out, svg);
    console.log(`${file} <- ${set}:${name}`);
  }
  if (failed) process.exit(1);
}

main();
