// The screen as large as the window allows, on whole device pixels, by
// whole steps where one nearly fills the room, never blurred; the same
// under the browser's zoom and on a phone either way up; on a touch device
// a bar of keys and the on-screen keyboard, whose letters reach a form.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const c = require('./comun.cjs');

// Windows (CSS pixels and device pixels per CSS pixel), and the screen's
// size in device pixels there, the row of keys under it (on a touch
// device, in the bar).
const CASOS = [
  {que: 'a small laptop, 1366 × 768', ancho: 1366, alto: 768, dpr: 1, w: 1195, h: 747},
  {que: '1920 × 1080', ancho: 1920, alto: 1080, dpr: 1, w: 1694, h: 1059},
  {que: 'two whole steps nearly fill 1300 × 842', ancho: 1300, alto: 842, dpr: 1, w: 1280, h: 800},
  {que: '1366 × 768 zoomed to 150 %', ancho: 911, alto: 512, dpr: 1.5, w: 1132, h: 708},
  {que: 'a small window scrolls, one step kept', ancho: 500, alto: 300, dpr: 1, w: 640, h: 400},
  {que: 'a phone upright', ancho: 390, alto: 844, dpr: 3, tactil: true, w: 1170, h: 731, barra: 'debajo'},
  {que: 'a phone on its side', ancho: 844, alto: 390, dpr: 3, tactil: true, w: 1860, h: 1162, barra: 'al lado'},
];

async function abre(b, url, programa, q) {
  const p = await b.newPage();
  p.errores = [];
  p.on('pageerror', (e) => p.errores.push(e.message));
  await p.setViewport({width: q.ancho, height: q.alto, deviceScaleFactor: q.dpr,
                       hasTouch: !!q.tactil, isMobile: !!q.tactil});
  await p.goto(url + programa + '.html');
  await c.enCalma(p);
  return p;
}

// Taps the bar's button of that label (or spoken name) on a touch screen.
async function toca(p, rotulo) {
  const botones = await p.$$('#barra button');
  for (const x of botones) {
    const [texto, dicho] = await x.evaluate((e) => [e.textContent, e.getAttribute('aria-label')]);
    if (texto === rotulo || dicho === rotulo) {
      await x.tap();
      await c.enCalma(p);
      return;
    }
  }
  throw new Error('no button ' + rotulo);
}

test('the screen\'s size and the touch devices\' keys', async (t) => {
  const {srv, url} = await c.sirve();
  const b = await c.navegador();
  try {
    await t.test('fills the window, on whole device pixels, never blurred', async () => {
      for (const q of CASOS) {
        const p = await abre(b, url, 'colas', q);
        const r = await p.evaluate(() => {
          const caja = (id) => document.getElementById(id).getBoundingClientRect();
          const m = caja('marco'), z = caja('zona'), barra = caja('barra');
          const estilo = getComputedStyle(document.getElementById('pantalla'));
          const d = devicePixelRatio;
          return {
            x: m.left * d, y: m.top * d, w: m.width * d, h: m.height * d,
            zw: z.width * d, zh: z.height * d, zx: z.left * d,
            barra: barra.width === 0 ? 'ninguna' : barra.top >= m.bottom - 1 ? 'debajo' :
                barra.left >= m.right - 1 ? 'al lado' : 'encima',
            pixeles: estilo.imageRendering, tacto: estilo.touchAction,
            vista: document.querySelector('meta[name=viewport]').content,
          };
        });
        const que = `${q.que}: ${JSON.stringify(r)}`;
        assert.strictEqual(Math.round(r.w), q.w, que);
        assert.strictEqual(Math.round(r.h), q.h, que);
        // Within the browser's layout unit, 1/64 of a CSS pixel.
        for (const v of [r.x, r.y, r.w, r.h]) {
          assert.ok(Math.abs(v - Math.round(v)) <= q.dpr / 64, `whole device pixels, ${que}`);
        }
        if (r.w <= r.zw) assert.ok(Math.abs(r.x - r.zx - (r.zw - r.w) / 2) <= 1, `centred, ${que}`);
        assert.strictEqual(r.pixeles, 'pixelated', que);
        assert.strictEqual(r.barra, q.barra || 'ninguna', que);
        assert.strictEqual(r.tacto, 'pinch-zoom', `a pinch zooms, ${que}`);
        assert.doesNotMatch(r.vista, /user-scalable|maximum-scale/, que);
        assert.deepStrictEqual(p.errores, [], que);
        await p.close();
      }
    });

    await t.test('the key bar\'s keys reach the program', async () => {
      const esperado = c.headless('colas', 'acerca-de');
      const p = await abre(b, url, 'colas', CASOS.find((q) => q.barra === 'debajo'));
      await toca(p, 'F1');
      assert.strictEqual(c.diferencia(esperado.pasos[1], (await c.estado(p)).celdas), '', 'F1');
      await toca(p, 'Esc');
      assert.strictEqual(c.diferencia(esperado.pasos[2], (await c.estado(p)).celdas), '', 'Esc');
      // Alt is held for the next key only: Alt+Y opens the help menu.
      await toca(p, 'Alt');
      assert.strictEqual(await p.$eval('#barra [aria-pressed=true]', (e) => e.textContent), 'Alt');
      await p.keyboard.press('KeyY');
      await c.enCalma(p);
      assert.strictEqual(c.diferencia(esperado.pasos[3], (await c.estado(p)).celdas), '', 'Alt+Y');
      assert.strictEqual(await p.$('#barra [aria-pressed=true]'), null, 'Alt let go');
      await p.close();
    });

    await t.test('the on-screen keyboard\'s letters reach a form', async () => {
      const p = await abre(b, url, 'arboles', CASOS.find((q) => q.barra === 'al lado'));
      await toca(p, 'Teclado en pantalla');
      assert.strictEqual(await p.evaluate(() => document.activeElement.id), 'teclado');
      // What an on-screen keyboard types comes as text, without key events.
      const escribe = async (texto) => {
        await p.keyboard.sendCharacter(texto);
        await c.enCalma(p);
      };
      await toca(p, 'Alt');
      await escribe('c');
      await escribe('c');
      await escribe('Álvarez Óscar ñ');
      await toca(p, 'Tab');
      await escribe('Úbeda 5');
      await toca(p, 'Intro');
      await toca(p, 'Alt');
      await escribe('c');
      await escribe('l');
      const texto = await p.evaluate(() => document.getElementById('texto').textContent);
      assert.match(texto, /Alvarez Oscar ñ +\| 1 +\| Ubeda 5/);
      assert.strictEqual(await p.evaluate(() => document.activeElement.id), 'teclado',
                         'the keyboard stayed open through the bar\'s keys');
      assert.deepStrictEqual(p.errores, []);
      await p.close();
    });
  } finally {
    await b.close();
    srv.close();
  }
});
